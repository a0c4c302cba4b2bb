/*
 * Checks how upgrade prices and stats are worked out and how the catalogue file is read. The price
 * formula is tested alone on fixed numbers, then the catalogue in the asset directory is read and
 * its prices, steps and derived stats are compared with what each category should give. Last,
 * broken catalogues are written to a temporary directory, and reading each must throw an error
 * that names both the file and the problem.
 */
#include "game/upgrades/UpgradeCatalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

const std::filesystem::path kData = WL_DEFAULT_ASSET_DIR "/data";

TEST(UpgradeCatalogue, ALevelCostsTheBasePricePlusThreePercentPerLevelTruncated) {
    // Truncation shows at 999, level 1: 1028.97 becomes 1028, and at 33: 33.99 stays 33. INT_MAX
    // at level 4 would overflow an int, so the price stops at INT_MAX.
    const struct {
        int base, level, price;
    } cases[] = {
        {1000, 0, 1000}, {1000, 1, 1030}, {1000, 2, 1060}, {1000, 3, 1090},       {1000, 4, 1120},
        {999, 1, 1028},  {0, 4, 0},       {33, 1, 33},     {INT_MAX, 4, INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpgradeCatalogue::priceOfLevel(c.base, c.level), c.price)
            << c.base << " at level " << c.level;
}

TEST(UpgradeCatalogue, TheShippedCatalogueReadsEachCategorysOwnEntryAndItsSteps) {
    const UpgradeCatalogue catalogue = UpgradeCatalogue::read(kData);
    using S = UpgradeCatalogue::Stat;
    // Engine Power +10 and OverAll +5, Nitro Weight +10, Propeller Traction +10, Gearbox +15.
    const std::array<std::array<int, 5>, 4> steps = {
        {{10, 0, 5, 0, 0}, {0, 10, 0, 0, 0}, {0, 0, 0, 10, 0}, {0, 0, 0, 0, 15}}};
    for (int c = 0; c < UpgradeCatalogue::CategoryCount; ++c) {
        EXPECT_GT(catalogue.basePrice(c), 0);
        // The price list is indexed by the category's own number: category 0 uses its first price,
        // category 3 its fourth.
        EXPECT_EQ(catalogue.basePrice(c), catalogue.categories[c].prices[c]);
        for (int stat = 0; stat < UpgradeCatalogue::StatCount; ++stat)
            EXPECT_EQ(catalogue.step(c, stat), steps[c][stat]) << c << " " << stat;
    }
    // A stat grows by its step once per level: 100 + 2 * 10 = 120, and OverAll 60 + 2 * 5 = 70.
    // Gearbox has no Power step, so four levels leave Power at 100.
    EXPECT_EQ(catalogue.statAt(0, S::Power, 100, 2), 120);
    EXPECT_EQ(catalogue.statAt(0, S::OverAll, 60, 2), 70);
    EXPECT_EQ(catalogue.statAt(3, S::Power, 100, 4), 100);
    EXPECT_EQ(catalogue.levelPrice(7, 1), UpgradeCatalogue::priceOfLevel(0, 1)) << "no category 7";
}

TEST(UpgradeCatalogue, ABrokenFileIsRefusedNamingTheEntry) {
    test::TemporaryDirectory directory;
    // Category c needs at least c + 1 prices, which is why the otherwise good entries carry one,
    // two, three and four. The negative price case also has an unknown step in its last category,
    // but the error must name the price.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"categories": []})", "expected 4 categories"},
        {R"({"categories": [{"category": 0, "name": "E", "prices": [], "steps": {}},
            {"category": 1, "name": "N", "prices": [1, 2], "steps": {}},
            {"category": 2, "name": "P", "prices": [1, 2, 3], "steps": {}},
            {"category": 3, "name": "G", "prices": [1, 2, 3, 4], "steps": {}}]})",
         "#/categories/0/prices: expected at least 1 prices"},
        {R"({"categories": [{"category": 0, "name": "E", "prices": [-5], "steps": {"power": 10}},
            {"category": 1, "name": "N", "prices": [1, 2], "steps": {}},
            {"category": 2, "name": "P", "prices": [1, 2, 3], "steps": {}},
            {"category": 3, "name": "G", "prices": [1, 2, 3, 4], "steps": {"speed": 1}}]})",
         "#/categories/0/prices/0"},
        {"{", "not valid JSON"},
    };
    for (const auto& [text, problem] : cases) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the read.
        std::ofstream(directory.path() / "upgrades.json") << text;
        try {
            UpgradeCatalogue::read(directory.path());
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("upgrades.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace wl
