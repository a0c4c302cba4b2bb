// Profiles holding values the store and the workshop never write: both screens open and work
// without a crash, and nothing is charged or granted that should not be.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "unit/game/menu/MenuSceneFixture.h"

namespace wl {
namespace {

using Snapshot = std::map<std::string, int>;

// Values are compared as integers, which is how the rows below write and read them.
Snapshot snapshot(const PreferenceStore& store) {
    Snapshot values;
    for (const std::string& key : store.keys()) values[key] = store.getInt(key);
    return values;
}

// Reports keys that are new or hold another value; it walks the later snapshot, so a key that was
// removed is not in the result.
std::set<std::string> changedKeys(const Snapshot& before, const Snapshot& after) {
    std::set<std::string> changed;
    for (const auto& [key, value] : after)
        if (!before.count(key) || before.at(key) != value) changed.insert(key);
    return changed;
}

struct Fixture : test::MenuSceneFixture {};

// Every screen, every button: the store on every season, the garage, each workshop category
// with both arrows, buy and fit.
void pressEverything(Fixture& f) {
    // A season has five boats, so five presses each way run past both ends, and the garage gets
    // one more left than right for the same reason.
    for (int season = 0; season < 5; ++season) {
        f.menu->SeasonsBtn(season);
        for (int i = 0; i < 5; ++i) f.menu->Rightbtn();
        for (int i = 0; i < 5; ++i) f.menu->LeftBtn();
        f.menu->MyBoatSeasonBtn(season);
        f.menu->MyBoatRightBtn();
        f.menu->MyBoatLeftBtn();
        f.menu->MyBoatLeftBtn();
    }
    for (int category = 0; category < 4; ++category) {
        f.workshop->UpgradeObjBtnFunc(category);
        // Part levels go from 0 to 4, so six presses pass the end whatever level the category
        // opened on.
        for (int i = 0; i < 6; ++i) f.workshop->LeftBtnFunc();
        for (int i = 0; i < 6; ++i) f.workshop->RightbtnFunc();
    }
    // The categories pressed above are 0 to 3, so 9 exercises the arrows, buying and fitting after
    // a request for a category that does not exist.
    f.workshop->UpgradeObjBtnFunc(9);
    f.workshop->LeftBtnFunc();
    f.workshop->RightbtnFunc();
    f.workshop->BuyUpgradeBtn();
    f.workshop->FitedBtnFunc();
}

// write spoils the profile before the start, act presses buttons, and mayChange names exactly the
// keys act has to change. check may be null when the unchanged store says enough.
struct BadProfile {
    const char* name;
    std::function<void(PreferenceStore&)> write;
    std::function<void(Fixture&)> act;
    std::set<std::string> mayChange;
    std::function<void(Fixture&)> check;
};

const BadProfile kProfiles[] = {
    {"owned count 9: everything owned, nothing for sale",
     [](PreferenceStore& s) { s.setInt("Engine1", 9); },
     [](Fixture& f) {
         f.workshop->UpgradeObjBtnFunc(0);
         // An owned count of 9 is held to the last level, 4, where there is nothing further to buy
         // or step to.
         EXPECT_EQ(f.workshop->LeftRightCounter, 4);
         EXPECT_FALSE(f.shown(f.workshop->BuyBtn));
         EXPECT_FALSE(f.shown(f.workshop->RightBtn));
         f.workshop->BuyUpgradeBtn();
         f.workshop->FitedBtnFunc();
     },
     {"EngineFitindex1", "PowerSV1", "OverAllSV1"},
     [](Fixture& f) {
         // The fit stores the held level 4, not 9. 72 is 40 above the 32 that the test writes to
         // notchangePowerSV1.
         EXPECT_EQ(f.store("EngineFitindex1"), 4);
         EXPECT_EQ(f.store("PowerSV1"), 72);
     }},
    {"fitted level -1 reads as the stock part",
     [](PreferenceStore& s) { s.setInt("EngineFitindex1", -1); },
     [](Fixture& f) {
         f.workshop->UpgradeObjBtnFunc(0);
         // The category opens on the part for sale, so one step left reaches the stock part.
         f.workshop->LeftBtnFunc();
         EXPECT_EQ(f.workshop->Fitedbtn->children()[0]->getComponent<Text>()->text, "Fitted");
         EXPECT_FALSE(f.workshop->PowerDowntxt->gameObject().activeSelf());
     },
     {},
     nullptr},
    {"fitted level 7 reads as the stock part",
     [](PreferenceStore& s) { s.setInt("NitroFitindex1", 7); },
     [](Fixture& f) {
         f.workshop->UpgradeObjBtnFunc(1);
         f.workshop->LeftBtnFunc();
         EXPECT_EQ(f.workshop->Fitedbtn->children()[0]->getComponent<Text>()->text, "Fitted");
         EXPECT_FALSE(f.workshop->WeightDowntxt->gameObject().activeSelf());
         f.workshop->FitedBtnFunc();
     },
     {"NitroFitindex1"},
     [](Fixture& f) {
         // Fitting replaces the bad 7 with 0. WeightSV1 is not in the set above, so it must
         // already be 36 before the fit.
         EXPECT_EQ(f.store("NitroFitindex1"), 0);
         EXPECT_EQ(f.store("WeightSV1"), 36);
     }},
    {"GunCounter past 24 shows and sells nothing",
     [](PreferenceStore&) {},
     [](Fixture& f) {
         // Set directly, because the arrows stay inside a season and cannot reach 31. Season 9
         // does not exist either, so it does not bring the counter back into range.
         f.menu->GunCounter = 31;
         f.menu->SeasonsBtn(9);
         EXPECT_FALSE(f.shown(f.menu->Buybtn));
         EXPECT_FALSE(f.shown(f.menu->SelectBtn));
         f.menu->BuyBtnFunc();
         EXPECT_FALSE(f.shown(f.menu->BuyConfirmationDialog));
         f.menu->BuyConfirm();
         f.menu->SelectionBtn();
         f.menu->LeftBtn();
         f.menu->Rightbtn();
     },
     {},
     nullptr},
    {"a boat owned in a season still locked is shown owned, never sold",
     [](PreferenceStore& s) { s.setInt("GunObj1 (20)", 1); },
     [](Fixture& f) {
         // Season index 4 starts at boat 4 * 5 = 20, the one boat owned in it, so it is on show at
         // once.
         f.menu->SeasonsBtn(4);
         EXPECT_FALSE(f.shown(f.menu->Buybtn));
         EXPECT_TRUE(f.shown(f.menu->SelectBtn));
         f.menu->BuyBtnFunc();
         // Moves to a new frame, so the confirmation is not refused merely as a repeated press
         // within one frame.
         f.app->frame(1.0 / 60);
         f.menu->BuyConfirm();
         f.menu->MyBoatSeasonBtn(4);
         EXPECT_EQ(f.menu->statuscheck, 1);
     },
     {},
     nullptr},
    {"cash one below a boat's price",
     [](PreferenceStore& s) { s.setInt("coins", 7999); },
     [](Fixture& f) {
         f.menu->SeasonsBtn(0);
         f.menu->Rightbtn();
         f.menu->Rightbtn();
         // Guards the row's premise: 7999 is one short only while boat 2 costs 8000. A failure
         // leaves this lambda, not the whole test.
         ASSERT_EQ(f.menu->VehiclePrice[2], 8000);
         f.menu->BuyBtnFunc();
         EXPECT_TRUE(f.shown(f.menu->NoCash));
         f.app->frame(1.0 / 60);
         f.menu->BuyConfirm();
     },
     {},
     nullptr},
    {"cash exactly at an upgrade's price",
     [](PreferenceStore& s) { s.setInt("coins", 2060); },
     [](Fixture& f) {
         f.workshop->UpgradeObjBtnFunc(0);
         f.workshop->BuyUpgradeBtn();
     },
     {"coins", "Engine1"},
     [](Fixture& f) {
         // A price equal to the cash is affordable: 2060 - 2060 leaves 0 and the owned count
         // becomes 2. The next row has 2059 and must change nothing.
         EXPECT_EQ(f.store("coins"), 0);
         EXPECT_EQ(f.store("Engine1"), 2);
     }},
    {"cash one below an upgrade's price",
     [](PreferenceStore& s) { s.setInt("coins", 2059); },
     [](Fixture& f) {
         f.workshop->UpgradeObjBtnFunc(0);
         f.workshop->BuyUpgradeBtn();
         EXPECT_TRUE(f.shown(f.menu->NoCash));
     },
     {},
     nullptr},
};

TEST(BadStoreProfile, TheStoreAndWorkshopOpenAndNeverChargeOrGrantWrongly) {
    for (const BadProfile& profile : kProfiles) {
        SCOPED_TRACE(profile.name);
        Fixture f;
        // A valid base with boat 1 owned and in use, which is why the part keys end in 1. It is
        // written before the row's own value, so that the row wins.
        f.profile().setInt("WeaponNo", 1);
        f.profile().setInt("GunObj1 (1)", 1);
        f.profile().setInt("notchangePowerSV1", 32);
        profile.write(f.profile());
        f.start();
        // Taken after the start, so what the start itself writes is not held against the row.
        const Snapshot before = snapshot(f.profile());
        profile.act(f);
        f.app->frame(1.0 / 60);
        // Compared for equality: an expected change that is missing fails just like an extra one.
        EXPECT_EQ(changedKeys(before, snapshot(f.profile())), profile.mayChange);
        if (profile.check) profile.check(f);
        // Then every button, in a later frame: still no crash and no purchase beyond cash.
        f.profile().setInt("coins", 0);
        // Follows the write of coins, so emptying the purse is not seen as a change.
        const Snapshot afterAct = snapshot(f.profile());
        f.app->frame(1.0 / 60);
        pressEverything(f);
        // Fitting owned parts is free and updates the fitted level and the ratings, hence the two
        // allowed patterns. A change to coins, Engine1 or a GunObj1 key would be a charge or a
        // grant.
        for (const std::string& key : changedKeys(afterAct, snapshot(f.profile())))
            EXPECT_TRUE(key.find("Fitindex") != std::string::npos ||
                        key.find("SV") != std::string::npos)
                << key << " changed with no cash";
    }
}

}  // namespace
}  // namespace wl
