// The upgrade workshop's flow on the real menu scene, for boat 1 (stock Power 32, Weight 36,
// OverAll 31) with 10000 cash.

#include <gtest/gtest.h>

#include <algorithm>

#include "unit/game/menu/MenuSceneFixture.h"

namespace wl {
namespace {

// Tab numbers as UpgradeObjBtnFunc() takes them.
constexpr int kEngine = 0, kNitro = 1;

struct Workshop : ::testing::Test, test::MenuSceneFixture {
    // Boat 1 is chosen and owned before start() loads the scene. The trailing 1 in keys such as
    // Engine1 or PowerSV1 below is this boat's number.
    Workshop() {
        profile().setInt("WeaponNo", 1);
        profile().setInt("GunObj1 (1)", 1);
    }
    // Looks only at the text's own active flag, so a hidden parent does not matter, and a null
    // text counts as hidden.
    bool upShown(Text* text) { return text && text->gameObject().activeSelf(); }
    // The label is found by position, as the first child of the fit button; price() likewise takes
    // the third child of the buy button. Reordering those children in the scene breaks both
    // helpers.
    std::string fitLabel() { return workshop->Fitedbtn->children()[0]->getComponent<Text>()->text; }
    std::string price() { return workshop->BuyBtn->children()[2]->getComponent<Text>()->text; }
};

// Level 0 is the stock part and is owned from the start, so the view opens on level 1, the first
// for sale. The previews are the stats after fitting: Power 32 + 10 = 42 and OverAll 31 + 5 = 36.
// The engine leaves Weight alone, so its preview stays hidden.
TEST_F(Workshop, AFreshEngineTabOffersLevelOneWithItsPreview) {
    start();
    menu->UpgradeBtn();
    EXPECT_EQ(workshop->LeftRightCounter, 1);
    EXPECT_TRUE(shown(workshop->BuyBtn));
    EXPECT_FALSE(shown(workshop->Fitedbtn));
    EXPECT_EQ(price(), "2060");
    EXPECT_FALSE(shown(workshop->RightBtn));
    EXPECT_TRUE(shown(workshop->LeftBtn));
    EXPECT_TRUE(upShown(workshop->PowerUptxt));
    EXPECT_EQ(workshop->PowerUptxt->text, "42");
    EXPECT_EQ(workshop->OverAllUptxt->text, "36");
    EXPECT_FALSE(upShown(workshop->WeightUptxt));
    EXPECT_TRUE(shown(workshop->EngineObj[1]));
    EXPECT_TRUE(shown(workshop->Radioimg[1]));
    EXPECT_FALSE(shown(workshop->Radioimg[0]));
    EXPECT_EQ(workshop->PowerTxt->text, "32");

    // Level 0 is the fitted one, so there is nothing to compare and both the up and the down text
    // go away. It is also the lowest, hence no left arrow.
    workshop->LeftBtnFunc();
    EXPECT_EQ(workshop->LeftRightCounter, 0);
    EXPECT_EQ(fitLabel(), "Fitted");
    EXPECT_FALSE(upShown(workshop->PowerUptxt));
    EXPECT_FALSE(upShown(workshop->PowerDowntxt));
    EXPECT_FALSE(shown(workshop->LeftBtn));
    EXPECT_TRUE(shown(workshop->RightBtn));
    EXPECT_TRUE(shown(workshop->EngineObj[0]));
    EXPECT_FALSE(shown(workshop->EngineObj[1]));
}

TEST_F(Workshop, BuyingAndFittingRaisesTheStatsEverywhere) {
    start();
    menu->UpgradeBtn();
    workshop->BuyUpgradeBtn();
    // A double tap must charge once. The balance stays at 7940; a second sale at the level 2 price
    // of 2120 would leave 5820.
    workshop->BuyUpgradeBtn();  // twice in one frame
    EXPECT_EQ(store("coins"), 10000 - 2060);
    // The stored number counts owned levels with the stock one included: 1 on a fresh boat, 2 once
    // level 1 is bought.
    EXPECT_EQ(store("Engine1"), 2);
    EXPECT_TRUE(shown(workshop->Fitedbtn));
    EXPECT_FALSE(shown(workshop->BuyBtn));
    EXPECT_EQ(fitLabel(), "Fit");
    EXPECT_TRUE(std::none_of(
        services.calls.begin(), services.calls.end(),
        [](const std::string& call) { return call.starts_with("event itemPurchased"); }))
        << "the workshop's purchase sends no analytics event";
    // Buying alone does not change the stats; fitting writes the level and the new values to the
    // profile, and the store and race selection panels must then show the same numbers.
    workshop->FitedBtnFunc();
    EXPECT_EQ(store("EngineFitindex1"), 1);
    EXPECT_EQ(store("PowerSV1"), 42);
    EXPECT_EQ(store("OverAllSV1"), 36);
    EXPECT_EQ(workshop->PowerTxt->text, "42");
    EXPECT_EQ(workshop->LeftRightCounter, 2) << "the view moves on to the next level";
    EXPECT_EQ(price(), "2120");
    EXPECT_EQ(text("Canvas/BoatStore/Store/InfoPanels/GunObj1 (1)/Stats/Power"), "42");
    EXPECT_EQ(text("Canvas/BoatStore/Store/InfoPanels/GunObj1 (1)/Stats/Overall"), "36");
    EXPECT_EQ(text("Canvas/Selection/RacestartPanel/Header/BoatOverall/Value"), "36");
}

TEST_F(Workshop, LevelsBelowTheFittedOneShowTheirValuesAsDowngrades) {
    // A count of 4 means levels 0 to 3 are owned, and level 3 is the one fitted.
    profile().setInt("Nitro1", 4);
    profile().setInt("NitroFitindex1", 3);
    start();
    workshop->UpgradeObjBtnFunc(kNitro);
    EXPECT_EQ(workshop->LeftRightCounter, 4);
    EXPECT_TRUE(shown(workshop->BuyBtn)) << "levels 0-3 owned: level 4 for sale";
    EXPECT_FALSE(upShown(workshop->WeightUptxt)) << "no preview on opening at a count of 4";
    // One step away and back lands on level 4 again, this time with its preview shown.
    workshop->LeftBtnFunc();
    workshop->RightbtnFunc();
    EXPECT_TRUE(upShown(workshop->WeightUptxt));
    // Three steps left go from 4 over the fitted 3 and over 2 to level 1, which lies below the
    // fitted level and so uses the down text. Its value is the stock Weight 36 + 10 = 46, and
    // fitting it stores that same number.
    workshop->LeftBtnFunc();
    workshop->LeftBtnFunc();
    workshop->LeftBtnFunc();
    EXPECT_EQ(workshop->LeftRightCounter, 1);
    EXPECT_TRUE(upShown(workshop->WeightDowntxt));
    EXPECT_FALSE(upShown(workshop->WeightUptxt));
    EXPECT_EQ(workshop->WeightDowntxt->text, "46");
    workshop->FitedBtnFunc();
    EXPECT_EQ(store("WeightSV1"), 46);
    EXPECT_EQ(store("NitroFitindex1"), 1);
}

TEST_F(Workshop, TheLastLevelBoughtOpensWithTheFitButtonAndNoRightArrow) {
    profile().setInt("Engine1", 4);
    // Exactly the price of level 4, so the purchase checks the boundary and leaves 0.
    profile().setInt("coins", 2240);
    start();
    menu->UpgradeBtn();
    EXPECT_EQ(price(), "2240");
    workshop->BuyUpgradeBtn();
    EXPECT_EQ(store("coins"), 0) << "cash equal to the price is enough";
    // The count does not go past 4 on the last purchase; EngineUpdateClear1 records instead that
    // the final level is owned. Reopening the tab relies on that flag to offer Fit and not Buy.
    EXPECT_EQ(store("Engine1"), 4);
    EXPECT_EQ(store("EngineUpdateClear1"), 1);
    workshop->UpgradeObjBtnFunc(kEngine);
    EXPECT_TRUE(shown(workshop->Fitedbtn));
    EXPECT_FALSE(shown(workshop->BuyBtn));
    EXPECT_FALSE(shown(workshop->RightBtn));
}

TEST_F(Workshop, NotEnoughCashShowsTheDialogAndChangesNothing) {
    // One short of the 2060 that level 1 costs, the other side of the boundary from the test
    // above.
    profile().setInt("coins", 2059);
    start();
    menu->UpgradeBtn();
    workshop->BuyUpgradeBtn();
    EXPECT_TRUE(shown(menu->NoCash));
    EXPECT_EQ(store("coins"), 2059);
    EXPECT_EQ(store("Engine1"), 1);
    EXPECT_EQ(workshop->LeftRightCounter, 1);
    EXPECT_TRUE(shown(workshop->BuyBtn));
}

}  // namespace
}  // namespace wl
