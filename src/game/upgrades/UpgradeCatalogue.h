#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace wl {

// The upgrade catalogue: four categories (0 Engine, 1 Nitro, 2 Propeller, 3 Gearbox) of five
// levels each (0 is the stock part), what each level costs and what it does to the boat's five
// displayed stats (in the order of profile::CurrentStatPrefixes: power, weight, overall,
// traction, gearbox). Plain numbers, no profile: BoatUpgrades applies them to a boat.
class UpgradeCatalogue {
public:
    static constexpr int CategoryCount = 4;
    static constexpr int LevelCount = 5;
    static constexpr int TopLevel = LevelCount - 1;
    static constexpr int StatCount = 5;
    enum Stat { Power, Weight, OverAll, Traction, GearBox };

    struct Category {
        std::string name;
        // The category's price list. Only the entry at the category's own index is read: it is
        // the base price of every level.
        std::vector<int> prices;
        std::array<int, StatCount> steps{};  // stat change per level
    };

    std::array<Category, CategoryCount> categories;

    // Reads upgrades.json from DATA_FOLDER; throws std::runtime_error naming the file and entry.
    static UpgradeCatalogue read(const std::filesystem::path& dataFolder);

    static bool validCategory(int category) { return category >= 0 && category < CategoryCount; }
    static bool validLevel(int level) { return level >= 0 && level < LevelCount; }

    // Entry CATEGORY of the category's own price list (0 when the list is too short).
    int basePrice(int category) const;
    // The base price plus 3 % of it per level, the percentage truncated toward zero; held at
    // the largest 32-bit value instead of wrapping.
    int levelPrice(int category, int level) const;
    static int priceOfLevel(int basePrice, int level);
    int step(int category, int stat) const;
    bool changes(int category, int stat) const { return step(category, stat) != 0; }
    // A stat of a boat with STOCK as its stock value when LEVEL of CATEGORY is fitted.
    int statAt(int category, int stat, int stock, int level) const;
};

}  // namespace wl
