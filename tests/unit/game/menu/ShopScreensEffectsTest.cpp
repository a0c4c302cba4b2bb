// How the store, garage, levels and workshop screens of the real menu scene come and go, sound
// and fill: each leaves through its exit animation, purchases sound only when they go through,
// the workshop's stat bars show the stats, and the chosen level button pulses alone.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ui/DialogMove.h"
#include "unit/game/menu/MenuSceneFixture.h"

namespace wl {
namespace {

struct ShopScreens : ::testing::Test, test::MenuSceneFixture {
    // The profile is filled before start() builds the menu: boat 1 is owned and chosen, and a
    // championship progress of 3 leaves levels 1 and 2 open while 9 is still locked.
    ShopScreens() {
        profile().setInt("WeaponNo", 1);
        profile().setInt("GunObj1 (1)", 1);
        profile().setInt("ChampionshipLvl1", 3);
    }
    // Clicks only if the button itself reports no reason to refuse, so a press on a disabled
    // button fails the test. An ASSERT leaves just this helper, and the calling test goes on after
    // it.
    void press(const std::string& path) {
        GameObject* object = find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_EQ(object->getComponent<Button>()->stateRefusal(), std::nullopt) << path;
        object->getComponent<Button>()->click();
    }
    void open(const std::string& panel) {
        DialogMove::open(find(panel));
        run(0.5);  // its entrance
    }
    // A panel without a DialogMove counts as not closing.
    bool closing(const std::string& panel) {
        auto* mover = find(panel)->getComponent<DialogMove>();
        return mover && mover->closing();
    }
    AudioSource& menuSounds() { return *find("MenuSounds")->getComponent<AudioSource>(); }
};

TEST_F(ShopScreens, EachPanelLeavesThroughItsExitAndIsHiddenAfterIt) {
    struct Case {
        const char* panel;
        const char* close;
    };
    const Case cases[] = {
        {"Canvas/BoatStore/Season", "Canvas/BoatStore/Season/BackBtn"},
        {"Canvas/BoatStore/BuyConfirmationDialog", "Canvas/BoatStore/BuyConfirmationDialog/NoBtn"},
        {"Canvas/Levels", "Canvas/Levels/Panel/CloseBtn"},
        {"Canvas/UpgradesPanel", "Canvas/UpgradesPanel/BackBtn"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        open(c.panel);
        press(c.close);
        EXPECT_TRUE(shown(c.panel)) << "still on screen while its exit plays";
        EXPECT_TRUE(closing(c.panel));
        // The exit takes exactly this long, so the panel must be hidden by the end of this run and
        // not some frames later.
        run(DialogMove::kExitSeconds);
        EXPECT_FALSE(shown(c.panel));
        EXPECT_FALSE(closing(c.panel));
    }
}

TEST_F(ShopScreens, TheStoreAndTheGarageReloadTheMenuOnlyOnceTheirExitHasPlayed) {
    for (const char* back : {"Canvas/BoatStore/Store/BackBtn", "Canvas/Garage/BackBtn"}) {
        SCOPED_TRACE(back);
        start();
        // Cuts the button's name off its path: "Canvas/Garage/BackBtn" gives the panel
        // "Canvas/Garage".
        const std::string panel = std::string(back).substr(0, std::string(back).rfind('/'));
        open(panel);
        press(back);
        // 0.3 s falls inside the exit animation and the 0.6 s reached by the second run falls
        // after it, so the two checks bracket the moment of the reload.
        run(0.3);
        // menu still points to the manager from before the press, so comparing it with the current
        // instance tells whether the scene was loaded again. It is only compared here, not used.
        EXPECT_EQ(Menu_Manager::instance(app->engine()), menu) << "not reloaded yet";
        EXPECT_TRUE(closing(panel));
        run(0.3);
        EXPECT_NE(Menu_Manager::instance(app->engine()), menu) << "the menu was loaded afresh";
        EXPECT_FALSE(shown(panel));
    }
}

TEST_F(ShopScreens, APurchaseSoundsOnceItGoesThroughAndARefusedOneIsSilent) {
    start();
    // A level the player cannot afford: the no-cash dialog, no sound.
    profile().setInt("coins", 0);
    // This opens the workshop through its real button, so the purchase that follows goes the same
    // way as a player's.
    press("Canvas/MainScreen/UpgradeBtn");
    press("Canvas/UpgradesPanel/BuyBtn");
    EXPECT_TRUE(shown(menu->NoCash));
    EXPECT_FALSE(menuSounds().isPlaying());
    profile().setInt("coins", 10000);
    frame();
    press("Canvas/UpgradesPanel/BuyBtn");
    EXPECT_TRUE(menuSounds().isPlaying());
    EXPECT_EQ(menuSounds().clip, "upgradeBought");

    // Silences the upgrade sound first; otherwise isPlaying() below could still be true from the
    // earlier purchase.
    menuSounds().Stop();
    profile().setInt("coins", 100000);
    // Shows the first season from boat 0, so two steps to the right reach boat 2. Buying only
    // opens the confirmation dialog, and the sale happens on its Yes button.
    menu->SeasonsBtn(0);
    menu->Rightbtn();
    menu->Rightbtn();  // boat 2, not owned
    menu->BuyBtnFunc();
    press("Canvas/BoatStore/BuyConfirmationDialog/YesBtn");
    EXPECT_EQ(store("GunObj1 (2)"), 1);
    EXPECT_TRUE(menuSounds().isPlaying());
    EXPECT_EQ(menuSounds().clip, "boatBought");
    // Stopped again so that a sound after the repeated confirmation could only come from that
    // call.
    menuSounds().Stop();
    frame();
    menu->BuyConfirm();  // the boat is owned now: nothing is sold, nothing sounds
    EXPECT_FALSE(menuSounds().isPlaying());
}

TEST_F(ShopScreens, TheWorkshopStatBarsShowTheStatsAndFillWhenItOpens) {
    start();
    press("Canvas/MainScreen/UpgradeBtn");
    // An ASSERT, because the loop below indexes StatBars by the position of each text.
    ASSERT_EQ(workshop->StatBars.size(), 5u);
    // The order has to match StatBars: power, weight, overall, traction, gearbox.
    const std::vector<Text*> texts = {workshop->PowerTxt, workshop->WeightTxt, workshop->OverAllTxt,
                                      workshop->TractionTxt, workshop->GearBoxTxt};
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(std::to_string(static_cast<int>(workshop->StatBars[i]->value)), texts[i]->text);
    // The slider's value holds the stat at once, while the fill image is animated apart from it:
    // under half at the opening and full 0.6 s later.
    Image* fill = workshop->StatBars[0]->fillRect->getComponent<Image>();
    EXPECT_LT(fill->fillAmount, 0.5f) << "the fill starts when the workshop opens";
    run(0.6);
    EXPECT_GE(fill->fillAmount, 1.0f);
}

TEST_F(ShopScreens, OnlyTheChosenLevelButtonPulsesAndTheOtherReturnsToItsSize) {
    start();
    open("Canvas/Levels");
    // Reads the width scale only; 1.0 is the button's size at rest.
    const auto scale = [&](const char* level) {
        return find(std::string("Canvas/Levels/Panel/Grid/") + level)->transform.scale.x;
    };
    press("Canvas/Levels/Panel/Grid/1");
    run(0.2);
    EXPECT_GT(scale("1"), 1.0f);
    press("Canvas/Levels/Panel/Grid/2");
    // No frame has run since the second press, so the click itself must put the first button back
    // to exactly 1. Waiting for the next frame would fail here.
    EXPECT_EQ(scale("1"), 1.0f);
    run(0.2);
    EXPECT_GT(scale("2"), 1.0f);
    // press() also checks that the button accepts the click, so the lock is judged by what the
    // click calls and not by a disabled button.
    press("Canvas/Levels/Panel/Grid/9");  // locked
    EXPECT_EQ(scale("9"), 1.0f);
}

}  // namespace
}  // namespace wl
