/*
 * Checks buying, owning and fitting boat upgrades against an in-memory store. Each test fills a
 * MemoryStore with the state of one boat, makes a BoatUpgrades over it and a small catalogue, and
 * reads the results back from the store by key. A purchase changes the cash and the category's
 * owned count or flag; fitting changes the fitted level and the stats. Refused actions are tested
 * by comparing the whole store before and after.
 */
#include "game/upgrades/BoatUpgrades.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/store/MemoryStore.h"
#include "game/profile/ProfileKeys.h"

namespace wl {
namespace {

// The boat's number ends its store keys, so the literal keys below, such as "Engine3", must change
// along with it.
constexpr int kBoat = 3;
// Indices into the catalogue's four categories.
constexpr int kEngine = 0, kNitro = 1, kGearbox = 3;

// A catalogue with round numbers: base price 1000 for every category.
UpgradeCatalogue catalogue() {
    UpgradeCatalogue c;
    // One row for each category: what a level adds to each of the five stats. An engine level
    // gives 10 to the first and 5 to the third.
    const std::array<std::array<int, 5>, 4> steps = {
        {{10, 0, 5, 0, 0}, {0, 10, 0, 0, 0}, {0, 0, 0, 10, 0}, {0, 0, 0, 0, 15}}};
    for (size_t i = 0; i < 4; ++i) c.categories[i] = {"c", std::vector<int>(5, 1000), steps[i]};
    return c;
}

// A boat 3 fresh from the first run: stock stats 100, 50, 60, 40, 30; every count 1.
void freshBoat(MemoryStore& store) {
    // Current and stock stats start out equal, as they are with nothing fitted above level 0.
    const int stats[] = {100, 50, 60, 40, 30};
    for (size_t i = 0; i < 5; ++i) {
        store.setInt(profile::key(profile::CurrentStatPrefixes[i], kBoat), stats[i]);
        store.setInt(profile::key(profile::StockStatPrefixes[i], kBoat), stats[i]);
    }
    for (auto prefix : profile::OwnedCountPrefixes) store.setInt(profile::key(prefix, kBoat), 1);
}

// A copy of all keys with their values, so comparing two copies finds added and removed keys as
// well as changed ones.
std::map<std::string, int> contents(const MemoryStore& store) {
    std::map<std::string, int> values;
    for (const std::string& key : store.keys()) values[key] = store.getInt(key);
    return values;
}

TEST(BoatUpgrades, APurchaseTakesTheNextLevelsPriceAndAdvancesTheCount) {
    using P = BoatUpgrades::Purchase;
    // The count is the number of levels owned from 0 up, and so also the next level for sale.
    // Prices follow the level: 1000 for level 0, 1030 for level 1 and 1120 for level 4. Level 4 is
    // recorded by the flag instead of a count of 5.
    const struct {
        const char* name;
        int cash, count, flag;
        P outcome;
        int cashAfter, countAfter, flagAfter;
    } cases[] = {
        {"fresh, level 1", 5000, 1, 0, P::Bought, 3970, 2, 0},
        {"cash equal to the price", 1030, 1, 0, P::Bought, 0, 2, 0},
        {"one short", 1029, 1, 0, P::NotEnoughCash, 1029, 1, 0},
        {"level 4: the count stays 4, the flag is set", 5000, 4, 0, P::Bought, 3880, 4, 1},
        {"all five owned", 5000, 4, 1, P::NothingToBuy, 5000, 4, 1},
        {"a count of 9 owns everything", 5000, 9, 0, P::NothingToBuy, 5000, 9, 0},
        {"a count of -2 sells level 0", 5000, -2, 0, P::Bought, 4000, 1, 0},
        {"never initialised: level 0 for sale", 5000, 0, 0, P::Bought, 4000, 1, 0},
        {"negative cash", -10, 1, 0, P::NotEnoughCash, -10, 1, 0},
    };
    const UpgradeCatalogue prices = catalogue();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStore store;
        freshBoat(store);
        store.setInt(profile::keys::Coins, c.cash);
        store.setInt("Engine3", c.count);
        // Written only when set, so the other rows run with the key absent, as on a boat that has
        // never had it.
        if (c.flag) store.setInt("EngineUpdateClear3", c.flag);
        // Taken after the setup and before the BoatUpgrades is made, so a write by its constructor
        // would show up too.
        const auto before = contents(store);
        BoatUpgrades boat(store, prices, kBoat);
        EXPECT_EQ(boat.buy(kEngine), c.outcome);
        EXPECT_EQ(store.getInt(profile::keys::Coins), c.cashAfter);
        EXPECT_EQ(store.getInt("Engine3"), c.countAfter);
        EXPECT_EQ(store.getInt("EngineUpdateClear3"), c.flagAfter);
        if (c.outcome != P::Bought) {
            EXPECT_EQ(contents(store), before) << "nothing else written";
        }
        EXPECT_EQ(store.getInt("Nitro3"), 1) << "other categories untouched";
    }
}

TEST(BoatUpgrades, OwnershipCountsFromLevelZeroAndTheFlagOwnsAllFive) {
    MemoryStore store;
    freshBoat(store);
    const UpgradeCatalogue prices = catalogue();
    BoatUpgrades boat(store, prices, kBoat);
    EXPECT_TRUE(boat.owns(kEngine, 0));
    EXPECT_FALSE(boat.owns(kEngine, 1));
    // A count of 4 covers levels 0 to 3; the fifth level depends on the flag set further down.
    store.setInt("Engine3", 4);
    EXPECT_TRUE(boat.owns(kEngine, 3));
    EXPECT_FALSE(boat.owns(kEngine, 4)) << "a count of 4 alone is levels 0-3";
    store.setInt("EngineUpdateClear3", 1);
    EXPECT_TRUE(boat.owns(kEngine, 4));
    EXPECT_FALSE(boat.owns(kEngine, 5));
    EXPECT_FALSE(boat.owns(kEngine, -1));
}

TEST(BoatUpgrades, FittingWritesTheLevelAndOnlyTheCategorysStats) {
    MemoryStore store;
    freshBoat(store);
    store.setInt("Engine3", 3);
    store.setInt("Gearbox3", 2);
    const UpgradeCatalogue prices = catalogue();
    BoatUpgrades boat(store, prices, kBoat);

    ASSERT_TRUE(boat.fit(kEngine, 2));
    EXPECT_EQ(store.getInt("EngineFitindex3"), 2);
    // Level 2 gives 100 + 2 x 10 and 60 + 2 x 5. Gains are counted from the stock stats, not from
    // the current ones, so fitting the same level again adds nothing.
    EXPECT_EQ(boat.currentStats(), (BoatUpgrades::Stats{120, 50, 70, 40, 30}));
    ASSERT_TRUE(boat.fit(kEngine, 2)) << "fitting again writes the same values";
    EXPECT_EQ(boat.currentStats(), (BoatUpgrades::Stats{120, 50, 70, 40, 30}));
    ASSERT_TRUE(boat.fit(kGearbox, 1));
    EXPECT_EQ(boat.currentStats(), (BoatUpgrades::Stats{120, 50, 70, 40, 45}));
    ASSERT_TRUE(boat.fit(kEngine, 0));
    // Back at level 0 the engine's stats return to stock, while the 15 from the gearbox stays.
    EXPECT_EQ(boat.currentStats(), (BoatUpgrades::Stats{100, 50, 60, 40, 45}));

    // The engine count of 3 owns levels 0 to 2 and the nitro count of 1 only level 0; level 7 does
    // not exist. None of the three refusals may write anything.
    const auto before = contents(store);
    EXPECT_FALSE(boat.fit(kEngine, 3)) << "level 3 is not owned";
    EXPECT_FALSE(boat.fit(kNitro, 1));
    EXPECT_FALSE(boat.fit(kEngine, 7));
    EXPECT_EQ(contents(store), before);
}

TEST(BoatUpgrades, AStoredFittedLevelThatIsNoOwnedLevelReadsAsTheStockPart) {
    const struct {
        int stored, count, reads;
    } cases[] = {{-1, 4, 0}, {7, 4, 0}, {3, 2, 0}, {2, 3, 2}, {4, 9, 4}};
    // With a count of 2 a stored level 3 is not owned and reads as 0, whereas a count of 9 owns
    // all five levels, so 4 stands.
    const UpgradeCatalogue prices = catalogue();
    for (const auto& c : cases) {
        MemoryStore store;
        freshBoat(store);
        store.setInt("NitroFitindex3", c.stored);
        store.setInt("Nitro3", c.count);
        EXPECT_EQ(BoatUpgrades(store, prices, kBoat).fittedLevel(kNitro), c.reads)
            << c.stored << " with count " << c.count;
    }
}

TEST(BoatUpgrades, RefusesABoatOrCategoryThatDoesNotExist) {
    MemoryStore store;
    const UpgradeCatalogue prices = catalogue();
    // A bad boat number is refused on construction, a bad category on use: boat 0 is valid and the
    // categories end at 3.
    EXPECT_THROW(BoatUpgrades(store, prices, 25), std::out_of_range);
    EXPECT_THROW(BoatUpgrades(store, prices, 0).buy(4), std::out_of_range);
}

}  // namespace
}  // namespace wl
