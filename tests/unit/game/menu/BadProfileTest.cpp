// Profiles holding values no menu ever writes (from an older build, a hand-edited store, a
// crash in someone else's code): the menu starts, shows something sensible, and writes only
// what a start always writes.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "game/profile/ProfileKeys.h"
#include "unit/game/menu/MenuFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;

using Snapshot = std::map<std::string, std::string>;

// Joins the integer and the string reading of a key, so a change visible through either one alters
// the entry.
Snapshot snapshot(const PreferenceStore& store) {
    Snapshot values;
    for (const std::string& key : store.keys())
        values[key] = std::to_string(store.getInt(key)) + "|" + store.getString(key);
    return values;
}

// Compares in both directions: keys that are new or differ come from the first loop, removed keys
// from the second. Going from {a:1, b:2} to {a:1, c:3} gives b and c.
std::set<std::string> changedKeys(const Snapshot& before, const Snapshot& after) {
    std::set<std::string> changed;
    for (const auto& [key, value] : after) {
        auto it = before.find(key);
        if (it == before.end() || it->second != value) changed.insert(key);
    }
    for (const auto& [key, value] : before)
        if (!after.count(key)) changed.insert(key);
    return changed;
}

// What every start writes: boat 0 owned, and the championship offer it opens on.
const std::set<std::string> kStartWrites = {"GunObj1", "AIBoatSpeed", "RewardIfWin"};

// One row of the table: name labels failures, write spoils the store before the menu is built, and
// check runs on the built menu. What check presses also counts towards the writes that are
// compared.
struct BadProfile {
    const char* name;
    std::function<void(PreferenceStore&)> write;
    std::function<void(test::MenuFixture&)> check;
};

// A valid profile for the rows to spoil one value at a time. Boats 0 and 7 get different ratings,
// 31 and 44, so a check can tell a fallback to boat 0 from the boat in use.
void initialised(PreferenceStore& store) {
    test::returningPlayer(store, 2);
    store.setInt(keys::QualitySetting, 2);
    store.setInt("OverAllSV0", 31);
    store.setInt("OverAllSV7", 44);
    store.setInt(keys::WeaponNo, 7);
}

const BadProfile kProfiles[] = {
    {"negative cash", [](PreferenceStore& s) { s.setInt(keys::Coins, -500); },
     [](test::MenuFixture& f) {
         f.step();
         EXPECT_EQ(f.menu->coins->text, "-500");
         // The pack must be refused with a dialog. A purchase would also show up as an unexpected
         // change of the store.
         f.menu->FuelPack(0);
         EXPECT_TRUE(f.menu->NoCash->activeSelf()) << "nothing is bought on credit";
     }},
    {"negative fuel", [](PreferenceStore& s) { s.setInt(keys::Fuel, -3); },
     [](test::MenuFixture& f) {
         // The number is shown as stored, without clamping to 0, while the race is still refused
         // and the scene stays Empty.
         EXPECT_EQ(f.selection->FuelTxt->text, "-3");
         f.selection->RaceBtn();
         EXPECT_TRUE(f.selection->NoFuelPanel->activeSelf());
         EXPECT_EQ(f.engine->scenes().activeSceneName(), "Empty");
     }},
    {"boat 99", [](PreferenceStore& s) { s.setInt(keys::WeaponNo, 99); },
     [](test::MenuFixture& f) {
         // 31 is OverAllSV0 from initialised(); an index outside the boats falls back to boat 0,
         // not to the 44 of boat 7. The row for -1 checks the other end.
         EXPECT_EQ(f.selection->CurrentBoatOverAllTxt->text, "31") << "boat 0's rating";
     }},
    {"boat -1", [](PreferenceStore& s) { s.setInt(keys::WeaponNo, -1); },
     [](test::MenuFixture& f) { EXPECT_EQ(f.selection->CurrentBoatOverAllTxt->text, "31"); }},
    {"selected season 0", [](PreferenceStore& s) { s.setInt(keys::SeasonSelected, 0); },
     [](test::MenuFixture& f) {
         // An impossible selection gives season 2, the number passed to returningPlayer, rather
         // than the nearest valid season. 7 below gives the same 2, so it is not clamped to 5.
         EXPECT_EQ(f.selection->seasonSelected, 2);
         EXPECT_EQ(f.selection->SeasonTxt->text, "2");
     }},
    {"selected season 7", [](PreferenceStore& s) { s.setInt(keys::SeasonSelected, 7); },
     [](test::MenuFixture& f) { EXPECT_EQ(f.selection->seasonSelected, 2); }},
    {"current season 0", [](PreferenceStore& s) { s.setInt(keys::CurrentSeasonNo, 0); },
     [](test::MenuFixture& f) {
         // The current season, unlike the selected one, is clamped to 1 to 5: 0 becomes 1 here and
         // 99 becomes 5 below. Buttons count from 0, so season 5 is SeasonBtn[4].
         EXPECT_EQ(f.selection->seasonSelected, 1);
         EXPECT_TRUE(f.selection->SeasonBtn[0]->activeSelf());
     }},
    {"current season 99", [](PreferenceStore& s) { s.setInt(keys::CurrentSeasonNo, 99); },
     [](test::MenuFixture& f) {
         EXPECT_EQ(f.selection->seasonSelected, 5);
         EXPECT_TRUE(f.selection->SeasonBtn[4]->activeSelf());
     }},
    {"championship level -4", [](PreferenceStore& s) { s.setInt("ChampionshipLvl2", -4); },
     [](test::MenuFixture& f) {
         // Negative progress pays the reward of level 0 and lights no progress mark.
         EXPECT_EQ(f.selection->Reward->text, "14000") << "as level 0";
         EXPECT_FALSE(f.selection->ChampRadio[0]->activeSelf());
     }},
    {"quality 5", [](PreferenceStore& s) { s.setInt(keys::QualitySetting, 5); },
     [](test::MenuFixture& f) {
         // Both 5 and -1 end at level 1, so an unknown quality takes a fixed default and not the
         // closest level. The button lit must match the level applied.
         EXPECT_EQ(f.application.qualityLevel(), 1);
         EXPECT_TRUE(f.menu->QualitySetingBtn[1]->activeSelf());
         EXPECT_FALSE(f.menu->QualitySetingBtn[2]->activeSelf());
     }},
    {"quality -1", [](PreferenceStore& s) { s.setInt(keys::QualitySetting, -1); },
     [](test::MenuFixture& f) { EXPECT_EQ(f.application.qualityLevel(), 1); }},
    {"language past the list", [](PreferenceStore& s) { s.setInt(keys::SelectedLanguage, 9); },
     [](test::MenuFixture& f) {
         // An index outside the list counts as no choice made: English is used for now and the
         // panel opens so that the player can pick.
         EXPECT_EQ(f.localisation.language(), "English");
         EXPECT_TRUE(f.menu->languagepanel->activeSelf()) << "the player chooses again";
         EXPECT_TRUE(f.language->Ticks[0]->activeSelf());
     }},
    {"language -2", [](PreferenceStore& s) { s.setInt(keys::SelectedLanguage, -2); },
     [](test::MenuFixture& f) { EXPECT_TRUE(f.menu->languagepanel->activeSelf()); }},
    {"loss counter negative", [](PreferenceStore& s) { s.setInt(keys::ContinueLoose, -5); },
     [](test::MenuFixture& f) { EXPECT_FALSE(f.selection->upgradeBoatDialog->activeSelf()); }},
};

// A fresh fixture per row keeps one bad value from reaching the next. The order is fixed: spoil,
// snapshot, build, check, compare. The snapshot follows the spoiling, so the bad value itself is
// not counted as a write of the menu.
TEST(BadProfileTest, EachStartsTheMenuSensiblyAndWritesOnlyWhatAStartWrites) {
    for (const BadProfile& profile : kProfiles) {
        SCOPED_TRACE(profile.name);
        test::MenuFixture fixture;
        initialised(fixture.store);
        profile.write(fixture.store);
        const Snapshot before = snapshot(fixture.store);
        fixture.build();
        profile.check(fixture);
        std::set<std::string> unexpected;
        for (const std::string& key : changedKeys(before, snapshot(fixture.store)))
            if (!kStartWrites.count(key)) unexpected.insert(key);
        // Tests for extra writes alone: a key from kStartWrites that did not change is no failure,
        // for instance when it already held the value.
        EXPECT_TRUE(unexpected.empty()) << "wrote " << ::testing::PrintToString(unexpected);
        EXPECT_EQ(fixture.log.errorCount(), 0u) << fixture.log.recordText();
    }
}

}  // namespace
}  // namespace wl
