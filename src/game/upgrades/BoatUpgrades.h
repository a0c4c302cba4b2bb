#pragma once

#include <array>

#include "game/upgrades/UpgradeCatalogue.h"

namespace wl {

class PreferenceStore;

// The upgrades of one boat as the profile holds them, and the two things a player does with
// them: buy the next level of a category and fit an owned level.
//
// Per category the profile keeps an owned count (levels owned counting from level 0, stored
// capped at 4), a completion flag (1 once all five are owned, which a count of 4 cannot tell)
// and the fitted level. Values no build of the game writes are read conservatively: a count
// below 0 reads 0 and one above 4 as every level owned; a fitted level that is not an owned
// level 0-4 reads as the stock part. Nothing here is written except by buy() and fit().
class BoatUpgrades {
public:
    using Stats = std::array<int, UpgradeCatalogue::StatCount>;

    BoatUpgrades(PreferenceStore& store, const UpgradeCatalogue& catalogue, int boat);

    int boat() const { return boat_; }
    // The owned count, held to 0-4.
    int ownedCount(int category) const;
    // Every level is owned: the completion flag, or a count past 4.
    bool complete(int category) const;
    bool owns(int category, int level) const;
    int fittedLevel(int category) const;

    Stats currentStats() const;
    Stats stockStats() const;
    // The stats CATEGORY changes, at LEVEL, from the stock stats (the others stay as they are).
    Stats statsAt(int category, int level) const;

    enum class Purchase { Bought, NotEnoughCash, NothingToBuy };
    // The price of the level buy() sells: the first one not owned, or 0 when all are.
    int nextLevelPrice(int category) const;
    // Takes the price of the first level not owned from the cash and advances the owned count
    // (at 5 the flag is set and the count stays 4), in one store transaction. A balance equal
    // to the price is enough; nothing changes unless it says Bought.
    Purchase buy(int category);
    // Fits an owned LEVEL: writes the fitted level and the stats the category changes, in one
    // store transaction. False, and nothing written, for a level not owned.
    bool fit(int category, int level);

private:
    int storedCount(int category) const;

    PreferenceStore& store_;
    const UpgradeCatalogue& catalogue_;
    int boat_;
};

}  // namespace wl
