// The boat store, the garage and the level buttons on the real menu scene.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/selection/RaceOffer.h"
#include "game/ui/DialogMove.h"
#include "unit/game/menu/MenuSceneFixture.h"

namespace wl {
namespace {

constexpr const char* kStore = "Canvas/BoatStore/Store/";

// Starts no scene by itself: a test fills the profile first and then calls start(), as the menu
// reads the stored values on starting.
struct BoatStore : ::testing::Test, test::MenuSceneFixture {
    bool modelShown(int boat) {
        return shown("Showroom/Turntable/StoreBoat" + std::to_string(boat));
    }
    // Counts over the 25 boats, so a test can prove that a newly shown model replaced the old one
    // instead of joining it.
    int shownModels() {
        int count = 0;
        for (int boat = 0; boat < 25; ++boat) count += modelShown(boat) ? 1 : 0;
        return count;
    }
    // Matches a whole recorded call, arguments included, at any point since the fixture was made.
    bool has(const std::string& call) {
        return std::find(services.calls.begin(), services.calls.end(), call) !=
               services.calls.end();
    }
};

TEST_F(BoatStore, TheStandShowsTheBoatInUseAndTheStoreStepsThroughASeason) {
    profile().setInt("WeaponNo", 2);
    start();
    EXPECT_TRUE(modelShown(2));
    EXPECT_EQ(shownModels(), 1);
    menu->SeasonsBtn(0);
    EXPECT_TRUE(modelShown(0));
    EXPECT_TRUE(shown(menu->InfoPanel[0]));
    // A boat's panel has the name of its ownership key: plain GunObj1 for boat 0, and the index in
    // brackets for the others.
    EXPECT_EQ(menu->InfoPanel[0]->name(), "GunObj1");
    EXPECT_EQ(menu->InfoPanel[24]->name(), "GunObj1 (24)");
    EXPECT_FALSE(shown(menu->Buybtn)) << "boat 0 is owned";
    EXPECT_FALSE(shown(menu->StoreLeftbtn));
    EXPECT_TRUE(shown(menu->StoreRightbtn));
    EXPECT_TRUE(shown(menu->VehicleObj));
    menu->Rightbtn();
    EXPECT_EQ(menu->GunCounter, 1);
    EXPECT_TRUE(shown(menu->StoreLeftbtn));
    EXPECT_TRUE(shown(menu->Buybtn));
    EXPECT_EQ(text(std::string(kStore) + "Buybtn/Price"), std::to_string(menu->VehiclePrice[1]));
    EXPECT_EQ(shownModels(), 1);
    // From boat 1, three presses reach boat 4, the last of season 0; the other three must not run
    // into boat 5.
    for (int i = 0; i < 6; ++i) menu->Rightbtn();
    EXPECT_EQ(menu->GunCounter, 4) << "browsing stays in the season";
    EXPECT_FALSE(shown(menu->StoreRightbtn));

    // Season 4 starts at boat 20, so four steps reach 24, the last boat of all.
    menu->SeasonsBtn(4);
    for (int i = 0; i < 4; ++i) menu->Rightbtn();
    EXPECT_EQ(menu->GunCounter, 24);
    EXPECT_FALSE(shown(menu->StoreRightbtn));
    menu->SeasonsBtn(1);
    menu->LeftBtn();
    EXPECT_EQ(menu->GunCounter, 5) << "5 is the season's first boat";
    EXPECT_FALSE(shown(menu->StoreLeftbtn));
    menu->Rightbtn();
    // Neither 7 nor -1 is a season, so boat 6 and the start index 5 must both survive.
    menu->SeasonsBtn(7);
    EXPECT_EQ(menu->GunCounter, 6) << "an unknown season keeps the boat on show";
    menu->SeasonsBtn(-1);
    EXPECT_EQ(menu->SeasonStartindex, 5);
}

TEST_F(BoatStore, BuyingTakesThePriceOnceGrantsTheBoatAndPaysTheBonusOnce) {
    start();
    const int price = menu->VehiclePrice[1];
    // Cash equals the price, so the purchase leaves 0 and the bonus makes exactly 5000. A second
    // charge or a second bonus would give another total.
    profile().setInt("coins", price);
    menu->SeasonsBtn(0);
    menu->Rightbtn();
    menu->BuyBtnFunc();
    ASSERT_TRUE(shown(menu->BuyConfirmationDialog));
    menu->BuyBtnFunc();  // pressed again while the confirmation is open
    menu->BuyConfirm();
    menu->BuyConfirm();  // twice in one frame
    EXPECT_EQ(store("coins"), 5000) << "the price, then the first purchase's 5000";
    EXPECT_EQ(store("GunObj1 (1)"), 1);
    EXPECT_EQ(store("shoppingplusComCheck"), 1);
    EXPECT_FALSE(shown(menu->Buybtn));
    run(DialogMove::kExitSeconds);  // the confirmation leaves through its exit animation
    EXPECT_FALSE(shown(menu->BuyConfirmationDialog));
    EXPECT_TRUE(shown(menu->SelectBtn));
    EXPECT_TRUE(has("achievement achievement_shopping_plus 5000"));
    EXPECT_TRUE(has("event itemPurchased Reef Runner " + std::to_string(price)));
    // In a new frame the ownership of the boat has to stop the sale, not a guard against double
    // presses.
    frame();
    menu->BuyConfirm();
    EXPECT_EQ(store("coins"), 5000) << "an owned boat is not sold again";

    // The second purchase: no bonus; not enough cash shows the dialog and takes nothing.
    menu->Rightbtn();
    // One short of the price must open the cash dialog and not the confirmation; the exact price
    // below then goes through and leaves 0, as the bonus was already paid.
    profile().setInt("coins", menu->VehiclePrice[2] - 1);
    menu->BuyBtnFunc();
    EXPECT_TRUE(shown(menu->NoCash));
    EXPECT_FALSE(shown(menu->BuyConfirmationDialog));
    profile().setInt("coins", menu->VehiclePrice[2]);
    menu->BuyBtnFunc();
    // Separates this confirmation from the one pressed above on the owned boat, which would
    // otherwise fall in the same frame.
    frame();
    menu->BuyConfirm();
    EXPECT_EQ(store("coins"), 0);
    EXPECT_EQ(store("GunObj1 (2)"), 1);

    menu->SelectionBtn();
    EXPECT_EQ(store("WeaponNo"), 2);
    // Moves to boat 3, so a selection that skipped the ownership test would store 3.
    menu->Rightbtn();
    menu->SelectionBtn();
    EXPECT_EQ(store("WeaponNo"), 2) << "boat 3 is not owned";
}

TEST_F(BoatStore, TheGarageShowsTheOwnedBoatsOfASeason) {
    profile().setInt("GunObj1 (3)", 1);
    profile().setInt("GunObj1 (7)", 1);
    start();
    menu->MyBoatBtn();
    menu->MyBoatSeasonBtn(0);
    EXPECT_EQ(menu->statuscheck, 2);
    // Owned boats are packed to the front in order, and free slots hold 30, which is outside the
    // boats 0 to 24. Boat 0 is there without being set above, since the start grants it.
    EXPECT_EQ(menu->arrysaveobj, (std::vector<int>{0, 3, 30, 30, 30}));
    EXPECT_TRUE(shown(menu->MyboatInfoPanel[0]));
    EXPECT_TRUE(modelShown(0));
    EXPECT_TRUE(shown(menu->MyBoatRightbtn));
    EXPECT_FALSE(shown(menu->MyBoatLeftbtn));
    EXPECT_FALSE(shown(menu->MySeasonLock));
    EXPECT_TRUE(has("event openGarage"));
    // Steps through the owned list, so it goes from boat 0 straight to 3 past the two that are not
    // owned.
    menu->MyBoatRightBtn();
    EXPECT_TRUE(shown(menu->MyboatInfoPanel[3]));
    EXPECT_FALSE(shown(menu->MyboatInfoPanel[0]));
    EXPECT_FALSE(shown(menu->MyBoatRightbtn));
    EXPECT_TRUE(shown(menu->MyBoatLeftbtn));
    menu->MyBoatLeftBtn();
    EXPECT_TRUE(shown(menu->MyboatInfoPanel[0]));
    EXPECT_FALSE(shown(menu->MyBoatLeftbtn));

    menu->MyBoatSeasonBtn(1);
    EXPECT_TRUE(shown(menu->MyboatInfoPanel[7]));
    EXPECT_FALSE(shown(menu->MyBoatRightbtn)) << "one boat: no arrows";
    EXPECT_FALSE(shown(menu->MyBoatLeftbtn));
    // A locked season shows its lock and clears the stand, so the boat of the season before must
    // not stay visible.
    menu->MyBoatSeasonBtn(2);
    EXPECT_TRUE(shown(menu->MySeasonLock));
    EXPECT_EQ(shownModels(), 0);

    menu->MyBoatUseBtnfunc(7);
    EXPECT_EQ(store("WeaponNo"), 7);
    // Goes over the full list to make sure the label moved: exactly one boat may read USED.
    for (int boat = 0; boat < 25; ++boat)
        EXPECT_EQ(menu->usedPanel[boat]->text, boat == 7 ? "USED" : "USE") << boat;
    EXPECT_EQ(text("Canvas/Selection/RacestartPanel/Header/BoatOverall/Value"),
              std::to_string(store("OverAllSV7")));
    menu->MyBoatUseBtnfunc(9);
    EXPECT_EQ(store("WeaponNo"), 7) << "boat 9 is not owned";
}

// The paint is stored per boat and applied to the visible model at once. An index beyond the
// paints must leave the stored choice alone.
TEST_F(BoatStore, APaintIsStoredAndPaintsTheBoatOnShow) {
    start();
    menu->MyBoatSeasonBtn(0);
    menu->season1Texture(2);
    EXPECT_EQ(store("TextureStoreBoat0"), 2);
    GameObject* model = find("Showroom/Turntable/StoreBoat0");
    EXPECT_EQ(model->getComponent<MeshShape>()->color, menu->Season1Texture[2]);
    menu->season1Texture(9);
    EXPECT_EQ(store("TextureStoreBoat0"), 2) << "no paint 9";
}

TEST_F(BoatStore, TheLevelButtonsFollowChampionshipProgress) {
    profile().setInt("UnlockLevel", 1);
    profile().setInt("ChampionshipLvl1", 8);
    profile().setInt("ChampionshipLvl2", 2);
    start();
    ASSERT_EQ(menu->LevelBtn.size(), 40u);
    // Eight levels of season 1 and two of season 2 are done, so levels 1 to 10 are behind the
    // player and 11 is open. Buttons count from 0: level 11 is LevelBtn[10].
    EXPECT_EQ(menu->unlockedLevel(), 11);
    EXPECT_FALSE(shown(menu->LevelBtn[0]->children()[0].get()));
    EXPECT_FALSE(shown(menu->LevelBtn[10]->children()[0].get())) << "level 11 is open";
    EXPECT_TRUE(shown(menu->LevelBtn[11]->children()[0].get())) << "level 12 is locked";

    // LevelBtnFunc takes the level from the engine's selected object, so that must be set before
    // each call. Child 0 of a button is its lock and child 2 its selection mark.
    app->engine().setSelectedObject(menu->LevelBtn[10]);
    menu->LevelBtnFunc();
    EXPECT_EQ(menu->number, 11);
    EXPECT_TRUE(shown(menu->Levelbtnnextbtn));
    EXPECT_TRUE(shown(menu->LevelBtn[10]->children()[2].get()));
    app->engine().setSelectedObject(menu->LevelBtn[11]);
    menu->LevelBtnFunc();
    // Choosing a locked level hides the next button and clears the earlier mark, so level 11
    // cannot be started by mistake.
    EXPECT_FALSE(shown(menu->Levelbtnnextbtn));
    EXPECT_FALSE(shown(menu->LevelBtn[10]->children()[2].get()));
    menu->LevelBtnnext();
    EXPECT_EQ(store("LevelNo"), 0) << "a locked level does not start";
    app->engine().setSelectedObject(menu->LevelBtn[0]);
    menu->LevelBtnFunc();
    menu->LevelBtnnext();
    // The scene change is applied on a frame, so the active scene is read after one.
    frame();
    EXPECT_EQ(store("LevelNo"), 1);
    EXPECT_EQ(app->engine().scenes().activeSceneName(), "GamePlay");
    // level 11: season 2's third championship level, raced again as a quick race
    profile().setInt("Fuel", 4);
    ASSERT_TRUE(app->engine().scenes().loadNow("MainMenu"));
    run(0.1);
    // The scene was loaded anew, and the old pointer belongs to the menu that went with it.
    menu = Menu_Manager::instance(app->engine());
    app->engine().setSelectedObject(menu->LevelBtn[10]);
    menu->LevelBtnFunc();
    menu->LevelBtnnext();
    EXPECT_EQ(store("LevelNo"), 11);
    EXPECT_EQ(store("RaceMode"), 2);
    // With eight levels a season, (11 - 1) / 8 = 1 remainder 2: the second season and level index
    // 2, the pair passed to championshipReward below.
    EXPECT_EQ(store("seasonSelected"), 2);
    EXPECT_EQ(store("RewardIfWin"), RaceOffer::championshipReward(2, 2));
    EXPECT_EQ(store("AIBoatSpeed"), 205);
    EXPECT_EQ(store("Fuel"), 4) << "no fuel on this path";
}

}  // namespace
}  // namespace wl
