/*
 * These tests read the shipped data files into FirstRunValues, then write those values through
 * FirstRunSetup and look at what reaches the store. A WatchedStore wrapped round a MemoryStore
 * records the order of the keys, and the same wrapper round an SqliteStore kills a child process
 * in mid-write. The parent then reopens the database to see what survived. The key counts below
 * tie these checks together, so a key added to the first run must be added to them as well.
 */
#include "game/menu/FirstRunSetup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/menu/FirstRunValues.h"
#include "game/profile/ProfileKeys.h"
#include "unit/engine/store/TemporaryDirectory.h"
#include "unit/support/WatchedStore.h"

namespace wl {
namespace {

namespace keys = profile::keys;

const std::filesystem::path kData = WL_DEFAULT_ASSET_DIR "/data";
// Ten stat keys, five current and five with the notchange prefix, plus four part levels.
constexpr int kPerBoatKeys = 14;
// The six are the values that follow the boats. With 25 boats this is 25 * 14 + 6 = 356.
constexpr int kWrites = profile::BoatCount * kPerBoatKeys + 6;

using test::WatchedStore;

// The exact numbers come from the assets, so changing the opening values there means changing them
// here.
TEST(FirstRunValues, TheShippedFilesHoldEveryBoatAndTheOpeningValues) {
    const FirstRunValues values = FirstRunValues::read(kData);
    EXPECT_EQ(values.coins, 10000);
    EXPECT_EQ(values.fuel, 10);
    EXPECT_EQ(values.currentSeason, 1);
    EXPECT_EQ(values.unlockLevel, 1);
    EXPECT_EQ(values.qualitySetting, 1);
    EXPECT_EQ(values.ownedUpgradeCount, 1);
    for (const BoatStats& stats : values.stockStats) EXPECT_GT(stats.overall, 0);
}

TEST(FirstRunValues, ABrokenFileIsRefusedNamingTheFileAndTheEntry) {
    test::TemporaryDirectory directory;
    // The other file stays valid, so a refusal can only come from boatStats.json.
    std::filesystem::copy(kData / "firstRun.json", directory.path() / "firstRun.json");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"stockStats": []})", "expected 25 boats"},
        {R"({"stockStats": 3})", "#/stockStats: expected an array"},
        {"[1, 2", "not valid JSON"},
        {R"({"stockStats": [{"boat": 1}]})", ""},
    };
    for (const auto& [text, problem] : cases) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read.
        std::ofstream(directory.path() / "boatStats.json") << text;
        try {
            FirstRunValues::read(directory.path());
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("boatStats.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
    std::string stats;
    {
        std::ifstream in(kData / "boatStats.json");
        stats.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The text replaced is 11 characters long. Quoting the number keeps the JSON valid but gives
    // the entry the wrong type, so the message has to name the path of the entry.
    stats.replace(stats.find("\"power\": 30"), 11, "\"power\": \"30\"");
    std::ofstream(directory.path() / "boatStats.json") << stats;
    EXPECT_THROW(
        {
            try {
                FirstRunValues::read(directory.path());
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("#/stockStats/0/power"), std::string::npos)
                    << e.what();
                // EXPECT_THROW sees only the type of the exception, so the message is checked
                // first and the exception passed on.
                throw;
            }
        },
        std::runtime_error);
}

TEST(FirstRunSetup, WritesEveryBoatThenTheOpeningValuesInOrder) {
    MemoryStore memory;
    // Cash alone does not make the first run count as done, and this balance must be replaced.
    memory.setInt(keys::Coins, 730);
    WatchedStore store(memory);
    const FirstRunValues values = FirstRunValues::read(kData);
    EXPECT_FALSE(FirstRunSetup::done(store));
    FirstRunSetup::write(store, values);
    ASSERT_EQ(static_cast<int>(store.order.size()), kWrites);
    // Boat 3 takes positions 42 to 55 of the recorded writes.
    const std::vector<std::string> boat3(store.order.begin() + 3 * kPerBoatKeys,
                                         store.order.begin() + 4 * kPerBoatKeys);
    EXPECT_EQ(boat3, (std::vector<std::string>{"PowerSV3", "WeightSV3", "OverAllSV3", "TractionSV3",
                                               "GearBoxSV3", "notchangePowerSV3",
                                               "notchangeWeightSV3", "notchangeOverAllSV3",
                                               "notchangeTractionSV3", "notchangeGearBoxSV3",
                                               "Engine3", "Nitro3", "Propeller3", "Gearbox3"}));
    const std::vector<std::string> tail(store.order.end() - 6, store.order.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Fuel", "CurrentseasonNO", "UnlockLevel", "Onetime",
                                              "qualitysetting", "coins"}));
    // Index 24 is the last boat. Its current and notchange stats both start from the same stock
    // value.
    EXPECT_EQ(memory.getInt("notchangeOverAllSV24"), values.stockStats[24].overall);
    EXPECT_EQ(memory.getInt("OverAllSV24"), values.stockStats[24].overall);
    EXPECT_EQ(memory.getInt("Gearbox24"), 1);
    EXPECT_EQ(memory.getInt(keys::Coins), 10000) << "set, not added to";
    EXPECT_TRUE(FirstRunSetup::done(store));
}

// The child writes the first-run values to the store on disk and dies at write DIE_AT.
void runAndDieAt(const std::filesystem::path& file, int dieAt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child opens its own connection, as an SQLite connection must not be carried across a
    // fork.
    if (child == 0) {
        try {
            auto opened = SqliteStore::open(file);
            WatchedStore store(*opened.store, dieAt);
            FirstRunSetup::write(store, FirstRunValues::read(kData));
        } catch (...) {
            // _exit skips the exit handlers and test reporting inherited from the parent. Either
            // exit code means the child was not killed, so the parent's check fails.
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST(FirstRunSetup, AGameKilledHalfwayLeavesNothingAndTheNextStartWritesItAll) {
    test::TemporaryDirectory directory;
    const std::filesystem::path file = directory.path() / "profile.db";
    {
        // This scope ends before the first fork, so the parent holds no open store then.
        auto opened = SqliteStore::open(file);
        opened.store->setInt(keys::Coins, 730);
    }
    // With 25 boats these are 0, 1, 13, 14, 178, 350 and 355: the start, the edge between the
    // first two boats, the middle, and both ends of the six closing values.
    for (int dieAt : {0, 1, 13, 14, kWrites / 2, kWrites - 6, kWrites - 1}) {
        SCOPED_TRACE(dieAt);
        runAndDieAt(file, dieAt);
        auto reopened = SqliteStore::open(file);
        ASSERT_FALSE(reopened.error) << *reopened.error;
        // Only the earlier balance is there, so the writes before the kill were not kept one by
        // one.
        EXPECT_EQ(reopened.store->keys(), std::vector<std::string>{"coins"});
        EXPECT_EQ(reopened.store->getInt(keys::Coins), 730);
        EXPECT_FALSE(FirstRunSetup::done(*reopened.store));
    }
    {
        auto opened = SqliteStore::open(file);
        FirstRunSetup::write(*opened.store, FirstRunValues::read(kData));
    }
    auto reopened = SqliteStore::open(file);
    EXPECT_TRUE(FirstRunSetup::done(*reopened.store));
    // The balance was there before, but coins is one of the keys written, so it adds nothing to
    // the count.
    EXPECT_EQ(static_cast<int>(reopened.store->keys().size()), kWrites);
    EXPECT_EQ(reopened.store->getInt(keys::Coins), 10000);
}

}  // namespace
}  // namespace wl
