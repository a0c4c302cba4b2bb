/*
 * Each test prepares a profile in the store, builds the menu, calls the handlers a button would
 * call and checks what changed. The results show up in stored keys, active flags, toasts, recorded
 * service calls and the application's quality and quit state. Anything timed needs frames to be
 * stepped, while most button effects can be read at once. Since building the menu can itself call
 * services, tests that compare the recorded list empty it first.
 */
#include "game/menu/Menu_Manager.h"

#include <gtest/gtest.h>

#include "game/profile/ProfileKeys.h"
#include "unit/game/menu/MenuFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;

// The test framework makes a new object for each test, so every one starts with an empty store and
// a menu not yet built.
struct MenuManagerTest : ::testing::Test, test::MenuFixture {};

using test::returningPlayer;

TEST_F(MenuManagerTest, AFreshProfileGetsItsFirstRunValuesDialogsAndMediumQuality) {
    store.setInt(keys::Coins, 730);  // won in the tutorial race
    build();
    EXPECT_EQ(storeInt(keys::Coins), 10000);
    EXPECT_EQ(storeInt(keys::Fuel), 10);
    EXPECT_EQ(storeInt(keys::CurrentSeasonNo), 1);
    EXPECT_EQ(storeInt(keys::UnlockLevel), 1);
    EXPECT_EQ(storeInt(keys::Onetime), 1);
    EXPECT_EQ(storeInt(keys::QualitySetting), 1);
    EXPECT_EQ(storeInt("GunObj1"), 1);
    EXPECT_TRUE(menu->PrivacyPolicyDialog->activeSelf());
    EXPECT_TRUE(menu->languagepanel->activeSelf());
    // Level 1 is the middle of the three buttons, and the same number reaches the application
    // below.
    EXPECT_TRUE(menu->QualitySetingBtn[1]->activeSelf());
    EXPECT_FALSE(menu->QualitySetingBtn[0]->activeSelf());
    EXPECT_EQ(application.qualityLevel(), 1);
    EXPECT_EQ(storeInt(keys::IsLanguageSelected), 1) << "the first language is stored at once";
    // The stat texts of the boat panels show the stats just written.
    const GameObject& stats = *menu->InfoPanel[1]->children()[7];
    EXPECT_EQ(stats.children()[1]->getComponent<Text>()->text,
              std::to_string(storeInt("PowerSV1")));
    EXPECT_EQ(stats.children()[9]->getComponent<Text>()->text,
              std::to_string(storeInt("GearBoxSV1")));
    EXPECT_EQ(log.errorCount(), 0u) << log.recordText();
}

TEST_F(MenuManagerTest, ALaterStartLeavesTheProfileAndTheLanguagePanelAlone) {
    returningPlayer(store);
    // Neither value is what the first run would write, so an unwanted second run would show.
    store.setInt(keys::Coins, 123);
    store.setInt("PowerSV3", 77);
    build();
    EXPECT_EQ(storeInt(keys::Coins), 123);
    EXPECT_EQ(storeInt("PowerSV3"), 77);
    // The first run writes this key for each boat, so its absence shows that nothing was written
    // at all.
    EXPECT_FALSE(store.hasKey("notchangePowerSV3"));
    EXPECT_FALSE(menu->languagepanel->activeSelf()) << "the chooser closes itself";
    EXPECT_FALSE(menu->PrivacyPolicyDialog->activeSelf());
}

TEST_F(MenuManagerTest, ThePanelsCloseOneSecondAfterStartUnlessTheirButtonWasPressed) {
    returningPlayer(store);
    build();
    menu->UpgradeBtn();
    // A single long frame. The next one brings the total to 1.01 seconds, just past the closing
    // time.
    step(0.5);
    EXPECT_TRUE(menu->RacestartPanel->activeSelf());
    step(0.51);
    EXPECT_FALSE(menu->RacestartPanel->activeSelf());
    EXPECT_TRUE(menu->UpgradesPanel->activeSelf());
    // Opening the upgrades turns the object that carries the music to the angles of CamPos.
    EXPECT_EQ(menu->MenuMusic->gameObject().transform.rotation, menu->CamPos->transform.rotation);
    EXPECT_TRUE(menu->UpdgradeCam->activeSelf());
    // Only the Camera component is switched off on the main camera, while the upgrade camera is
    // switched as a whole object. Going back has to undo both.
    EXPECT_FALSE(menu->MainCamera->getComponent<Camera>()->enabled());
    menu->UpgradeBackBtn();
    EXPECT_FALSE(menu->UpdgradeCam->activeSelf());
    EXPECT_TRUE(menu->MainCamera->getComponent<Camera>()->enabled());
}

TEST_F(MenuManagerTest, PlayKeepsTheRaceSelectionOpen) {
    returningPlayer(store);
    build();
    menu->PlayBtn();
    // 66 frames, enough to pass the one second after which an unused panel closes.
    run(1.1);
    EXPECT_TRUE(menu->RacestartPanel->activeSelf());
}

TEST_F(MenuManagerTest, MutedMusicAndSoundShowTheirOnTogglesAndMute) {
    returningPlayer(store);
    // The stored number means muted: 1 is silent and 0 is audible.
    store.setInt(keys::MenuSound, 1);
    build();
    EXPECT_TRUE(menu->MenuMusic->mute);
    EXPECT_TRUE(menu->MenuSoundOn->activeSelf());
    EXPECT_FALSE(menu->MenuSoundOff->activeSelf());
    // Game sound 0: unmuted, the toggles as the scene has them.
    EXPECT_FALSE(menu->clicksoundaudio->mute);
    EXPECT_TRUE(menu->GameSoundOff->activeSelf());
    EXPECT_FALSE(menu->GameSoundOn->activeSelf());
    EXPECT_EQ(menu->clicksoundaudio, menu->gameObject().getComponent<AudioSource>());

    // Turning the music on therefore stores 0, and turning the game sound off stores 1.
    menu->MenusoundOn();
    menu->GameSoundOFF();
    EXPECT_FALSE(menu->MenuMusic->mute);
    EXPECT_TRUE(menu->clicksoundaudio->mute);
    EXPECT_EQ(storeInt(keys::MenuSound), 0);
    EXPECT_EQ(storeInt(keys::GameSound), 1);
}

TEST_F(MenuManagerTest, QualityButtonsStoreAndApplyTheirLevel) {
    returningPlayer(store);
    build();
    // The stored number and the level given to the application are the same: 2 for high and 0 for
    // low.
    menu->HighQuality();
    EXPECT_EQ(storeInt(keys::QualitySetting), 2);
    EXPECT_EQ(application.qualityLevel(), 2);
    menu->LowQuality();
    EXPECT_EQ(storeInt(keys::QualitySetting), 0);
    EXPECT_EQ(application.qualityLevel(), 0);
}

// Cash is the balance before the press. Fuel is set to 10 before each case, so fuelAfter is 10
// plus what the pack adds.
struct FuelPackCase {
    int pack;
    int cash;
    int cashAfter;
    int fuelAfter;
    bool noCash;
};

TEST_F(MenuManagerTest, FuelPacksSellForCashWhenTheBalanceReachesThePrice) {
    returningPlayer(store);
    build();
    // Pack 0 costs 500 and adds 5, so 500 cash leaves 0 and 15 fuel, while 499 buys nothing and
    // raises the NoCash panel. Packs 1 and 2 add 10 and 15. Numbers 3 and -1 name no pack: they
    // change nothing and do not raise the panel even with plenty of cash.
    const FuelPackCase cases[] = {
        {0, 500, 0, 15, false},      {0, 499, 499, 10, true},    {1, 800, 0, 20, false},
        {2, 1000, 0, 25, false},     {2, 5000, 4000, 25, false}, {3, 5000, 5000, 10, false},
        {-1, 5000, 5000, 10, false},
    };
    for (const FuelPackCase& c : cases) {
        store.setInt(keys::Coins, c.cash);
        store.setInt(keys::Fuel, 10);
        menu->NoCash->setActive(false);
        // One frame sells at most one pack, so without this step the next case would be ignored.
        step();
        menu->FuelPack(c.pack);
        EXPECT_EQ(storeInt(keys::Coins), c.cashAfter) << "pack " << c.pack << " with " << c.cash;
        EXPECT_EQ(storeInt(keys::Fuel), c.fuelAfter) << "pack " << c.pack << " with " << c.cash;
        EXPECT_EQ(menu->NoCash->activeSelf(), c.noCash) << "pack " << c.pack;
        // Read without another step, so the purchase itself must refresh the text.
        EXPECT_EQ(selection->FuelTxt->text, std::to_string(c.fuelAfter));
    }
    menu->Nocashwait();
    EXPECT_FALSE(menu->NoCash->activeSelf());
}

TEST_F(MenuManagerTest, TwoPressesOfAFuelPackInOneFrameBuyOnce) {
    returningPlayer(store);
    store.setInt(keys::Coins, 2000);
    build();
    // There is cash for two packs, so only the limit per frame can stop the second press.
    menu->FuelPack(2);
    menu->FuelPack(2);
    EXPECT_EQ(storeInt(keys::Coins), 1000);
    EXPECT_EQ(storeInt(keys::Fuel), 25);
    step();
    menu->FuelPack(2);
    EXPECT_EQ(storeInt(keys::Coins), 0) << "a press in the next frame buys again";
}

TEST_F(MenuManagerTest, RewardedVideosNeedTheNetworkThenNameTheirRewardAndAskForAVideo) {
    returningPlayer(store);
    build();
    // Drops the calls made while the menu was being built.
    services.take();
    network.setOnline(false);
    menu->GetFreeFuel();
    EXPECT_EQ(toasts.lastText(), "No Internet Connection");
    // The reward number must not be left behind when no video was asked for, or it would name a
    // reward nobody was offered.
    EXPECT_FALSE(store.hasKey(keys::RewardID));
    EXPECT_TRUE(services.take().empty());

    network.setOnline(true);
    // All three ask for the same ad, so the stored number is what tells the rewards apart.
    const std::pair<void (Menu_Manager::*)(), int> offers[] = {
        {&Menu_Manager::ShowRewardedVideo, 0},
        {&Menu_Manager::GetFreeFuel, 1},
        {&Menu_Manager::DoubleRewardShowRewardedVideo, 2}};
    for (const auto& [offer, rewardId] : offers) {
        (menu->*offer)();
        EXPECT_EQ(storeInt(keys::RewardID), rewardId);
        EXPECT_EQ(services.take(), std::vector<std::string>{"ad FreeCash"});
    }
}

TEST_F(MenuManagerTest, TheBackKeyQuitsOnASecondPressWithinThreeSeconds) {
    returningPlayer(store);
    build();
    back();
    EXPECT_TRUE(menu->exitcheck);
    EXPECT_EQ(toasts.lastText(), "Press Again to Exit");
    // The first press took one frame and this takes 174 more, about 2.92 seconds in all, so the
    // second press still counts.
    run(2.9);
    EXPECT_FALSE(application.quitRequested());
    back();
    EXPECT_TRUE(application.quitRequested());
}

TEST_F(MenuManagerTest, BackPressesMoreThanThreeSecondsApartOnlyToastTwice) {
    returningPlayer(store);
    build();
    back();
    // Stepping the engine does not age the toasts here, so their time is moved on by hand.
    toasts.advance(ToastQueue::kDuration);  // the first toast has gone
    run(3.1);
    // The wait has run out and cleared the flag, so the next press counts as a first one again.
    EXPECT_FALSE(menu->exitcheck);
    back();
    EXPECT_FALSE(application.quitRequested());
    // The first toast had expired, so a current one proves that the second press raised its own.
    ASSERT_TRUE(toasts.current());
    EXPECT_EQ(toasts.current()->text, "Press Again to Exit");
    menu->Quityes();
    EXPECT_TRUE(application.quitRequested());
}

TEST_F(MenuManagerTest, TheCashTextFollowsTheProfileEveryFrame) {
    returningPlayer(store);
    build();
    menu->Coins_Reward();
    // The reward adds 100 to the opening 10000, and the text catches up on the next frame.
    step();
    EXPECT_EQ(menu->coins->text, "10100");
}

TEST_F(MenuManagerTest, LinksOpenTheStorePagesAndThePrivacyPolicy) {
    returningPlayer(store);
    build();
    // The address is the page prefix followed directly by the app id.
    menu->RateUSBtn();
    EXPECT_EQ(urls.lastRequested(),
              settings.getString("store.app_page_prefix") + settings.getString("app.id"));
    menu->MoreGameBtn();
    EXPECT_EQ(urls.lastRequested(), settings.getString("store.developer_page"));
    menu->PrivacyPolicyLink();
    EXPECT_EQ(urls.lastRequested(), settings.getString("privacy.policy_url"));
    // The address is looked up at the press, so a change made after build() still takes effect.
    settings.set("privacy.policy_url", "");
    EXPECT_THROW(menu->PrivacyPolicyLink(), std::runtime_error);
}

TEST_F(MenuManagerTest, AcceptingThePrivacyPolicyClosesItForGood) {
    // Built on a fresh profile, as a returning player has already accepted and would not see the
    // dialog.
    build();
    menu->PrivacyPolicyAcceptbtn();
    EXPECT_FALSE(menu->PrivacyPolicyDialog->activeSelf());
    EXPECT_EQ(storeInt(keys::PrivacyPolicyCheck), 1);
}

TEST_F(MenuManagerTest, ServiceButtonsReachTheirServices) {
    returningPlayer(store);
    build();
    services.take();
    menu->ShopBtn();
    menu->LeaderBoadBtn();
    menu->AchievementBtn();
    // Exactly these three calls, in the order of the presses.
    EXPECT_EQ(services.take(), (std::vector<std::string>{"event openShop", "show leaderboard",
                                                         "show achievements"}));
}

TEST_F(MenuManagerTest, TheStoreBackButtonShowsLoadingAndReloadsTheScene) {
    returningPlayer(store);
    build();
    menu->storebackbtn();
    // The panel appears at once, but the reload waits for the next step. After that the menu
    // pointers of the fixture no longer lead to live objects.
    EXPECT_TRUE(menu->Loading->activeSelf());
    step();
    EXPECT_EQ(engine->find("Holder/Menu"), nullptr) << "the scene was loaded afresh";
}

TEST_F(MenuManagerTest, BrokenFirstRunDataWritesNothingAndSaysWhich) {
    // Set before build(), because the first-run values are read while the menu starts.
    settings.set("app.asset_dir", WL_TEST_FIXTURE_DIR "/no-such-assets");
    build();
    // The failure is logged and not thrown, so build() returns normally. Reading comes before
    // writing, so the profile is not left half filled.
    EXPECT_EQ(storeInt(keys::Onetime), 0);
    EXPECT_FALSE(store.hasKey(keys::Coins));
    EXPECT_NE(log.recordText().find("no-such-assets/data/boatStats.json"), std::string::npos)
        << log.recordText();
}

}  // namespace
}  // namespace wl
