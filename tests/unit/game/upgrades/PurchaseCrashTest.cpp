// A game killed in the middle of a purchase, at every write of it: on the next start the
// profile has either the cash taken and the item granted, or neither.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/store/SqliteStore.h"
#include "game/boats/BoatShop.h"
#include "game/profile/Boats.h"
#include "game/profile/ProfileKeys.h"
#include "game/upgrades/BoatUpgrades.h"
#include "unit/engine/store/TemporaryDirectory.h"
#include "unit/support/WatchedStore.h"

namespace wl {
namespace {

namespace keys = profile::keys;

using test::WatchedStore;

using Purchase = std::function<void(PreferenceStore&)>;

// Runs PURCHASE in a child on the store in FILE, killed at write DIE_AT; true when it was.
bool killedDuring(const std::filesystem::path& file, int dieAt, const Purchase& purchase) {
    // The purchase runs in a child process because the kill takes down the whole process; the
    // parent survives to look at what reached the disk.
    const pid_t child = fork();
    if (child == 0) {
        try {
            // The child opens its own store after the fork, since a SQLite connection must not be
            // carried across one.
            auto opened = SqliteStore::open(file);
            WatchedStore store(*opened.store, dieAt);
            purchase(store);
        } catch (...) {
            // An exception becomes exit status 2, which the check in the parent reports. _exit
            // also skips the exit handlers the child inherited from the test program.
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "status " << status;
    // False means the child was not killed by SIGKILL, which the caller takes as a purchase that
    // ran to its end.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

struct Case {
    const char* name;
    Purchase purchase;
    const char* grantKey;  // the key the purchase grants
    int grantBefore, grantAfter;
    int cashAfter;  // from 10000
};

UpgradeCatalogue prices() {
    UpgradeCatalogue catalogue;
    // Every category gets four equal prices because a category reads its base price at its own
    // index: category 3 needs a fourth entry. Base 1000 then holds for all of them.
    for (auto& category : catalogue.categories) category = {"c", {1000, 1000, 1000, 1000}, {1}};
    return catalogue;
}

TEST(PurchaseCrash, AKilledPurchaseLeavesCashAndItemTogether) {
    const UpgradeCatalogue catalogue = prices();
    // The upgrade prices follow from the levels seeded below: Engine at level 1 costs 1000 plus
    // 3%, so 1030 and 8970 left; Gearbox at level 4 costs 1000 plus 12%, so 1120 and 8880 left.
    // For the boat, the bonus is part of the same all-or-nothing result.
    const Case cases[] = {
        {"a boat, the first-purchase bonus with it",
         [](PreferenceStore& store) {
             std::vector<std::string> names;
             for (int b = 0; b < profile::BoatCount; ++b) names.push_back(profile::ownershipKey(b));
             BoatShop(store, names, std::vector<int>(25, 6000)).buy(1, 6000);
         },
         "GunObj1 (1)", 0, 1, 10000 - 6000 + BoatShop::FirstPurchaseBonus},
        {"an Engine level",
         [&](PreferenceStore& store) { BoatUpgrades(store, catalogue, 1).buy(0); }, "Engine1", 1, 2,
         10000 - 1030},
        {"the last Gearbox level",
         [&](PreferenceStore& store) { BoatUpgrades(store, catalogue, 1).buy(3); },
         "GearboxUpdateClear1", 0, 1, 10000 - 1120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool completed = false;
        // The number of writes is not written down anywhere: the kill point moves on by one until
        // a purchase outlives it, and that last round checks the finished state.
        for (int dieAt = 0; !completed; ++dieAt) {
            SCOPED_TRACE(dieAt);
            // Without this bound, a purchase that was killed at every point would keep the loop
            // running for ever.
            ASSERT_LT(dieAt, 10) << "a purchase of a handful of writes";
            // A fresh directory for each kill point, so nothing from the previous round can pass
            // for a result of this one.
            test::TemporaryDirectory directory;
            const auto file = directory.path() / "profile.db";
            {
                // The inner block ends the parent's use of the store before the fork, so the child
                // starts from a closed file.
                auto opened = SqliteStore::open(file);
                opened.store->setInt(keys::Coins, 10000);
                opened.store->setInt("Engine1", 1);
                opened.store->setInt("Gearbox1", 4);
            }
            completed = !killedDuring(file, dieAt, c.purchase);
            // Opening the file again plays the next start of the game, where SQLite rolls back a
            // transaction the kill left unfinished.
            auto reopened = SqliteStore::open(file);
            ASSERT_FALSE(reopened.error) << *reopened.error;
            const int cash = reopened.store->getInt(keys::Coins);
            const int grant = reopened.store->getInt(c.grantKey);
            if (completed) {
                EXPECT_EQ(cash, c.cashAfter);
                EXPECT_EQ(grant, c.grantAfter);
            } else {
                EXPECT_EQ(cash, 10000) << "killed before the purchase was whole: nothing taken";
                EXPECT_EQ(grant, c.grantBefore) << "and nothing granted";
            }
        }
    }
}

}  // namespace
}  // namespace wl
