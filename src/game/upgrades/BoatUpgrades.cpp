/*
 * Reads and writes one boat's upgrade state in the preference store and keeps no copy, so a query
 * made after buy or fit already sees the result. Counts and flags decide what is owned, ownership
 * decides what can be fitted, and the catalogue supplies prices and stats. buy and fit make their
 * checks first and then group their writes in one transaction.
 */
#include "game/upgrades/BoatUpgrades.h"

#include <stdexcept>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/profile/Boats.h"
#include "game/profile/ProfileKeys.h"

namespace wl {

namespace keys = profile::keys;

namespace {

// Turns a category into an index for the key prefix tables, throwing before a number outside them
// can be used.
size_t at(int category) {
    if (!UpgradeCatalogue::validCategory(category))
        throw std::out_of_range("upgrade category " + std::to_string(category) + " is not in 0-3");
    return static_cast<size_t>(category);
}

}  // namespace

BoatUpgrades::BoatUpgrades(PreferenceStore& store, const UpgradeCatalogue& catalogue, int boat)
    : store_(store), catalogue_(catalogue), boat_(boat) {
    profile::seasonOfBoat(boat);  // refuses a boat outside 0-24
}

// Left unclamped because complete has to see counts above 4.
int BoatUpgrades::storedCount(int category) const {
    return store_.getInt(profile::key(profile::OwnedCountPrefixes[at(category)], boat_));
}

int BoatUpgrades::ownedCount(int category) const {
    const int count = storedCount(category);
    return count < 0 ? 0 : count > UpgradeCatalogue::TopLevel ? UpgradeCatalogue::TopLevel : count;
}

bool BoatUpgrades::complete(int category) const {
    const std::string flag = profile::key(profile::CompletionFlagPrefixes[at(category)], boat_);
    return store_.getInt(flag) == 1 || storedCount(category) > UpgradeCatalogue::TopLevel;
}

// The count is an exclusive bound: with a count of 4, levels 0-3 pass the first test and level 4
// passes only through complete.
bool BoatUpgrades::owns(int category, int level) const {
    if (!UpgradeCatalogue::validLevel(level)) return false;
    return level < ownedCount(category) || complete(category);
}

int BoatUpgrades::fittedLevel(int category) const {
    const int level =
        store_.getInt(profile::key(profile::FittedLevelPrefixes[at(category)], boat_));
    return owns(category, level) ? level : 0;
}

BoatUpgrades::Stats BoatUpgrades::currentStats() const {
    Stats stats{};
    for (size_t i = 0; i < stats.size(); ++i)
        stats[i] = store_.getInt(profile::key(profile::CurrentStatPrefixes[i], boat_));
    return stats;
}

BoatUpgrades::Stats BoatUpgrades::stockStats() const {
    Stats stats{};
    for (size_t i = 0; i < stats.size(); ++i)
        stats[i] = store_.getInt(profile::key(profile::StockStatPrefixes[i], boat_));
    return stats;
}

BoatUpgrades::Stats BoatUpgrades::statsAt(int category, int level) const {
    Stats stats = currentStats();
    const Stats stock = stockStats();
    for (int stat = 0; stat < UpgradeCatalogue::StatCount; ++stat) {
        if (!catalogue_.changes(category, stat)) continue;
        const auto i = static_cast<size_t>(stat);
        // Computed from stock and not from the current value, so fitting a level again does not
        // add its steps twice.
        stats[i] = catalogue_.statAt(category, stat, stock[i], level);
    }
    return stats;
}

int BoatUpgrades::nextLevelPrice(int category) const {
    if (complete(category)) return 0;
    // Levels start at 0, so the owned count is also the number of the first level not owned.
    return catalogue_.levelPrice(category, ownedCount(category));
}

BoatUpgrades::Purchase BoatUpgrades::buy(int category) {
    // Has to come before the price test: a complete category is priced at 0, which an empty purse
    // would cover.
    if (complete(category)) return Purchase::NothingToBuy;
    const int price = nextLevelPrice(category);
    const int cash = store_.getInt(keys::Coins);
    if (cash < price) return Purchase::NotEnoughCash;
    const std::string countKey = profile::key(profile::OwnedCountPrefixes[at(category)], boat_);
    const int count = ownedCount(category) + 1;
    StoreTransaction purchase(store_);
    store_.setInt(keys::Coins, cash - price);
    // Buying level 3 takes the count from 3 to 4. Buying level 4 makes it 5, so the flag is set
    // and 4 is stored again.
    if (count > UpgradeCatalogue::TopLevel) {
        store_.setInt(profile::key(profile::CompletionFlagPrefixes[at(category)], boat_), 1);
        store_.setInt(countKey, UpgradeCatalogue::TopLevel);
    } else {
        store_.setInt(countKey, count);
    }
    purchase.commit();
    return Purchase::Bought;
}

bool BoatUpgrades::fit(int category, int level) {
    if (!owns(category, level)) return false;
    const Stats stats = statsAt(category, level);
    StoreTransaction fitting(store_);
    store_.setInt(profile::key(profile::FittedLevelPrefixes[at(category)], boat_), level);
    for (int stat = 0; stat < UpgradeCatalogue::StatCount; ++stat) {
        if (!catalogue_.changes(category, stat)) continue;
        const auto i = static_cast<size_t>(stat);
        store_.setInt(profile::key(profile::CurrentStatPrefixes[i], boat_), stats[i]);
    }
    fitting.commit();
    return true;
}

}  // namespace wl
