/*
 * Drives the game's ad controller and its network adapters over scripted networks, then checks the
 * analytics texts, the log, the store and what the networks were asked. A reward test has a fixed
 * path: request() stores a RewardID, points the rotation at one network and asks for a video, the
 * stage skips, fails or finishes it, and settle() lets the result travel back. Coins, Fuel and the
 * FreeCash flag in the store then show what was paid. The controller outlives scene loads, so a
 * test that loads AdsHost again also checks that the newcomer gives way.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/store/PreferenceStore.h"
#include "game/ads/AdChains.h"
#include "game/ads/AdIds.h"
#include "game/ads/ApplovinController.h"
#include "game/ads/FilesAdsManager.h"
#include "game/ads/VendorAdsManager.h"
#include "game/profile/ProfileKeys.h"
#include "unit/game/ads/AdsFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;

struct AdsLoaderTest : ::testing::Test {
    // A failed load ends the test before its body runs, with the log as the explanation.
    void SetUp() override { ASSERT_TRUE(f.load("AdsHost")) << f.log.recordText(); }
    test::AdsFixture f;
};

TEST_F(AdsLoaderTest, EventTextsCarryThePlayTime) {
    // 3725.9 s is 3600 + 2 * 60 + 5, so 1:2:5: the fraction is dropped and nothing is padded with
    // zeros. The texts are compared exactly, including the ones with no colon before the time.
    f.ads().TotalGamePlayTime = 3725.9f;
    struct Case {
        std::function<void(AdsLoader&)> send;
        std::string text;
    };
    const std::vector<Case> cases = {
        {[](AdsLoader& a) { a.OpenGarageEventLog(); }, "GarageOpened_GamePlayTime:1:2:5"},
        {[](AdsLoader& a) { a.openShop(); }, "ShopOpened_GameTime:1:2:5"},
        {[](AdsLoader& a) { a.missionOrLevelStarted(4); }, "MissionStarted_GameTime1:2:5"},
        {[](AdsLoader& a) { a.missionResult(1500, true); },
         "MissionComplete_Score:1500Mission Status: Successfull"},
        {[](AdsLoader& a) { a.missionResult(-3, false); },
         "MissionComplete_Score:-3Mission Status: Failed"},
        {[](AdsLoader& a) { a.itemPurchased("Boat 3", 25000); },
         "ItemPurchased_Name:Boat 3_ItemPrice:25000"},
        {[](AdsLoader& a) { a.paused(); }, "GamePaused_AtGameTime:1:2:5"},
        {[](AdsLoader& a) { a.backToMenuFromPause(); }, "BackToMenuFromPause_GameTime:1:2:5"},
        {[](AdsLoader& a) { a.backToMenuFromMissionResult(); },
         "BackToMenuFromMission_GameTime:1:2:5"},
        {[](AdsLoader& a) { a.nextFromMissionResult(); }, "NextMissionFromGameOver_GameTime1:2:5"},
        {[](AdsLoader& a) { a.GameQuitLogEvent(); }, "GameQuit_GameplayTime: 1:2:5"},
    };
    for (const Case& c : cases) {
        f.analytics.texts.clear();
        c.send(f.ads());
        // Comparing the whole list also proves that each call sends one event and no more.
        EXPECT_EQ(f.analytics.texts, std::vector<std::string>{c.text});
    }
}

TEST_F(AdsLoaderTest, PlayTimeFollowsTheGameSpeedAndOutlivesTheScene) {
    const float before = f.ads().TotalGamePlayTime;
    // At speed 0 sixty frames add nothing; at speed 2 they add 60 * 1/60 * 2 = 2 seconds.
    f.engine->setTimeScale(0);
    for (int i = 0; i < 60; ++i) f.frame();
    EXPECT_FLOAT_EQ(f.ads().TotalGamePlayTime, before);
    f.engine->setTimeScale(2);
    for (int i = 0; i < 60; ++i) f.frame();
    EXPECT_NEAR(f.ads().TotalGamePlayTime - before, 2.0f, 1e-3f);
    AdsLoader* first = &f.ads();
    // A counter that differs from its starting value shows that the same object, with its state,
    // is still there after the load.
    f.ads().InterstitialCounter = 3;
    ASSERT_TRUE(f.load("AdsHost"));  // a scene with a second AdsLoader
    f.frame();
    EXPECT_EQ(&f.ads(), first);
    EXPECT_EQ(f.ads().InterstitialCounter, 3);
    // One live component means that the second AdsLoader has gone, not merely that instance()
    // prefers the first.
    EXPECT_EQ(f.engine->liveComponents(*first->classInfo()).size(), 1u);
}

// Remote values outside 1-4 are the no-ads mix: nothing is asked, no counter moves.
TEST_F(AdsLoaderTest, AnAdsAmountOutsideTheMixesShowsNothing) {
    for (int amount : {-1, 5, INT_MAX}) {
        f.remote.set("AdsAmount", amount);
        // Emptied for each amount, so the search for "No Ads Available" sees this round's messages
        // alone.
        f.log.clearRecord();
        for (auto placement :
             {AdPlacement::MainMenu, AdPlacement::PauseMenu, AdPlacement::PauseHome,
              AdPlacement::GameOverHome, AdPlacement::GameOverNext, AdPlacement::PauseRestart,
              AdPlacement::GameOverRestart})
            f.ads().show(placement);
        // asked() also clears the list it returns, so the next amount starts from nothing.
        EXPECT_EQ(f.asked(), "") << amount;
        EXPECT_EQ(f.ads().InterstitialCounter, 0) << amount;
        EXPECT_EQ(f.ads().FilteredRewardedAdCounter, 0) << amount;
        EXPECT_EQ(f.log.recordText().find("No Ads Available"), std::string::npos) << amount;
        // the banner operations act on any amount but 0
        f.net("admob").setScriptedFill(AdKind::Banner, true);
        f.ads().ShowBanner_Top();
        EXPECT_TRUE(f.net("admob").bannerDrawn()) << amount;
        f.ads().HideBanner();
        EXPECT_FALSE(f.net("admob").bannerDrawn()) << amount;
    }
}

// For the pair (2, 3) both chains come back empty, but they restart at different places: the
// interstitial one at 0, the filtered rewarded one at 1. rewardedOnlyChain uses slots 0 to 3, so 4
// is past its end and goes back to 0.
TEST(AdChains, ASlotTheNewMixDoesNotUseRestartsTheRotation) {
    EXPECT_TRUE(interstitialChain(2, 3).requests.empty());
    EXPECT_EQ(interstitialChain(2, 3).nextCounter, 0);
    EXPECT_TRUE(filteredRewardedChain(2, 3).requests.empty());
    EXPECT_EQ(filteredRewardedChain(2, 3).nextCounter, 1);
    EXPECT_EQ(interstitialChain(1, 3).nextCounter, 3);
    EXPECT_EQ(interstitialChain(4, 2).requests.front(), AdRequest::IronSourceRewarded);
    EXPECT_TRUE(rewardedOnlyChain(4).requests.empty());
    EXPECT_EQ(rewardedOnlyChain(4).nextCounter, 0);
}

// ---- rewards --------------------------------------------------------------------------------

struct RewardTest : AdsLoaderTest {
    void SetUp() override {
        // The base loads the scene first; the starting balance is written after that, so each
        // reward test begins with 100 coins and 1 fuel.
        AdsLoaderTest::SetUp();
        f.store.setInt(keys::Coins, 100);
        f.store.setInt(keys::Fuel, 1);
    }
    // Asks for the reward REWARD_ID with NETWORK's rewarded video ready; true when it showed.
    bool request(int rewardId, std::string_view network) {
        f.store.setInt(keys::RewardID, rewardId);
        f.net(network).setScriptedFill(AdKind::Rewarded, true);
        // The slot that FreeCash() tries first: admob 0, applovin 1, ironsource 2, and 3 for the
        // vendor network. Without it the request could go to a network other than the one whose
        // video was made ready.
        f.ads().RewardedOnlyCounter = network == "admob"        ? 0
                                      : network == "applovin"   ? 1
                                      : network == "ironsource" ? 2
                                                                : 3;
        f.ads().FreeCash();
        // The frame lets the networks advance, after which the video should be on the stage.
        f.frame();
        return f.networks.stage().current().has_value();
    }
    // Two frames, because frame() steps the engine before the networks: what the networks report
    // at the end of the first reaches the engine's step in the second.
    void settle() {
        f.frame();
        f.frame();
    }
};

TEST_F(RewardTest, EachNetworkPaysAFinishedVideoOnceAndNothingElse) {
    for (std::string_view network : AdNetworks::kNames) {
        // Pointers to the stage's member functions, so one loop body covers all three ways a video
        // can end.
        for (auto end : {&AdStage::skip, &AdStage::fail, &AdStage::finish}) {
            // Read again each time, because the coins of earlier finished videos add up in the
            // same store.
            const int coins = f.key(keys::Coins);
            ASSERT_TRUE(request(0, network)) << network;
            (f.networks.stage().*end)();
            settle();
            const bool finished = end == &AdStage::finish;
            EXPECT_EQ(f.key(keys::Coins), coins + (finished ? 2000 : 0)) << network;
            // A paid reward clears the pending flag. After a skip or a failure it stays at 1, so
            // the request is still open.
            EXPECT_EQ(f.key(keys::FreeCash), finished ? 0 : 1) << network;
        }
    }
}

TEST_F(RewardTest, BadEventsPayNothingTwiceOrWrongly) {
    struct Case {
        const char* what;
        // An ASSERT inside one of these returns from the lambda alone; the checks in the loop
        // below still run.
        std::function<void(RewardTest&)> act;
        int coins;     // cash after, from 100
        int fuel;      // fuel after, from 1
        int freeCash;  // the pending flag after
    };
    const std::vector<Case> cases = {
        {"a reward text twice for one video",
         [](RewardTest& t) {
             ASSERT_TRUE(t.request(0, "applovin"));
             auto* applovin = ApplovinController::instance(*t.f.engine);
             t.f.store.setInt(keys::FreeCash, 1);  // a new request pending meanwhile
             // The first text pays, 100 + 2000 = 2100, and clears the flag. The second must add
             // nothing.
             applovin->onAppLovinEventReceived("REWARDAPPROVEDINFO|10|coins");
             applovin->onAppLovinEventReceived("REWARDAPPROVEDINFO|10|coins");
         },
         2100, 1, 0},
        {"a reward text after the video closed",
         [](RewardTest& t) {
             ASSERT_TRUE(t.request(0, "applovin"));
             t.f.networks.stage().skip();
             t.settle();
             // The skip has already ended this video, so the text finds nothing to pay for and the
             // flag stays at 1.
             ApplovinController::instance(*t.f.engine)
                 ->onAppLovinEventReceived("REWARDAPPROVEDINFO|10|coins");
         },
         100, 1, 1},
        {"a reward text for a video never shown",
         [](RewardTest& t) {
             t.f.store.setInt(keys::FreeCash, 1);
             ApplovinController::instance(*t.f.engine)
                 ->onAppLovinEventReceived("REWARDAPPROVEDINFO|abc|");
         },
         100, 1, 1},
        {"a reward text while offline",
         [](RewardTest& t) {
             ASSERT_TRUE(t.request(1, "applovin"));
             // The switch goes off before the video finishes. Reward 1 would raise the fuel, so
             // fuel still at 1 and the flag still set mean that the reward was withheld.
             t.f.network.setOnline(false);
             t.f.networks.stage().finish();
             t.settle();
         },
         100, 1, 1},
        {"a finished video with no reward pending",
         [](RewardTest& t) {
             ASSERT_TRUE(t.request(0, "admob"));
             // Cleared by hand: a finished video alone earns nothing unless the flag says that a
             // reward is awaited.
             t.f.store.setInt(keys::FreeCash, 0);
             t.f.networks.stage().finish();
             t.settle();
         },
         100, 1, 0},
        {"a finished video after the scene that asked has gone",
         [](RewardTest& t) {
             ASSERT_TRUE(t.request(1, "ironsource"));
             // The stage and the ad components carry on through the load, so reward 1 is still
             // paid and takes the fuel from 1 to 4.
             ASSERT_TRUE(t.f.load("AdsElsewhere"));
             t.f.networks.stage().finish();
             t.settle();
         },
         100, 4, 0},
        {"a doubled prize with no menu to read it from",
         [](RewardTest& t) {
             // Reward 2 depends on a prize shown in a menu. With none in the scene nothing is
             // paid, and the flag stays set.
             ASSERT_TRUE(t.request(2, "vendor"));
             t.f.networks.stage().finish();
             t.settle();
         },
         100, 1, 1},
        {"a RewardID outside the table",
         [](RewardTest& t) {
             // Tries one value above the table and one below. Unlike the doubled prize, an unknown
             // id clears the flag although it pays nothing.
             ASSERT_TRUE(t.request(7, "admob"));
             t.f.networks.stage().finish();
             t.settle();
             ASSERT_TRUE(t.request(-1, "admob"));
             t.f.networks.stage().finish();
             t.settle();
         },
         100, 1, 0},
        {"a later request names the reward",
         [](RewardTest& t) {
             ASSERT_TRUE(t.request(1, "admob"));
             t.f.networks.stage().skip();
             t.settle();
             // The skipped request named reward 1 and this one names 0. Coins rise and fuel does
             // not, so the stored id of the later request decides.
             ASSERT_TRUE(t.request(0, "vendor"));
             t.f.networks.stage().finish();
             t.settle();
         },
         2100, 1, 0},
        {"the vendor network's video zone pays nothing",
         [](RewardTest& t) {
             t.f.store.setInt(keys::FreeCash, 1);
             // The video is asked for as an interstitial, so finishing it pays nothing even with a
             // reward pending.
             t.f.net("vendor").setScriptedFill(AdKind::Interstitial, true);
             t.f.ads().ShowVendor_VideoAd();
             t.f.networks.stage().finish();
             t.settle();
         },
         100, 1, 1},
    };
    // All cases share one fixture, so each round first undoes what the last may have changed:
    // balances, the flag, the network switch and the scene.
    for (const Case& c : cases) {
        f.store.setInt(keys::Coins, 100);
        f.store.setInt(keys::Fuel, 1);
        f.store.setInt(keys::FreeCash, 0);
        f.network.setOnline(true);
        if (f.engine->scenes().activeSceneName() != "AdsHost") {
            ASSERT_TRUE(f.load("AdsHost"));
        }
        c.act(*this);
        // Some cases leave their video open. Skipping pays nothing and frees the stage for the
        // next case.
        if (f.networks.stage().current()) f.networks.stage().skip();
        settle();
        EXPECT_EQ(f.key(keys::Coins), c.coins) << c.what;
        EXPECT_EQ(f.key(keys::Fuel), c.fuel) << c.what;
        EXPECT_EQ(f.key(keys::FreeCash), c.freeCash) << c.what;
    }
}

// ---- the adapters as the networks expect them ---------------------------------------------

TEST_F(AdsLoaderTest, AnAppLovinRewardOnlineLoadsTheNextVideo) {
    auto& applovin = f.net("applovin");
    applovin.setScriptedFill(AdKind::Rewarded, true);
    // Shows the video through the adapter itself, past FreeCash(), which is why the pending flag
    // is set by hand below.
    ASSERT_TRUE(ApplovinController::instance(*f.engine)->_ShowRewardedInterstitial());
    EXPECT_FALSE(applovin.loading(AdKind::Rewarded));
    f.store.setInt(keys::FreeCash, 1);
    // The amount comes with a decimal comma, and the log has it as 10.5.
    ApplovinController::instance(*f.engine)->onAppLovinEventReceived(
        "REWARDAPPROVEDINFO|10,5|coins");
    EXPECT_EQ(f.key(keys::FreeCash), 0);
    EXPECT_TRUE(applovin.loading(AdKind::Rewarded));
    EXPECT_NE(f.log.recordText().find("Rewarded 10.5 coins"), std::string::npos);
}

TEST_F(AdsLoaderTest, IronSourceRewardedRequestsNeverLoad) {
    auto& ironSource = f.net("ironsource");
    ironSource.setScriptedFill(AdKind::Rewarded, false);  // its own pending load fails
    f.frame();
    EXPECT_TRUE(ironSource.loading(AdKind::Rewarded));  // and the SDK tries again by itself
    f.log.clearRecord();
    FilesAdsManager::instance(*f.engine)->showRewardedVideoAd();
    EXPECT_NE(f.log.recordText().find("no rewarded available"), std::string::npos);
    EXPECT_FALSE(FilesAdsManager::instance(*f.engine)->_showRewardedVideoAd());
    // One entry for each of the two calls above: both reach the network even though no video is
    // ready.
    EXPECT_EQ(f.asked(), "ironsource:rewarded ironsource:rewarded");
}

TEST_F(AdsLoaderTest, ASecondAdIdsRemovesItself) {
    AdIds* first = AdIds::instance(*f.engine);
    ASSERT_NE(first, nullptr);
    // The value comes from the ads.admob.app_id setting that the fixture fills in before any scene
    // is loaded.
    EXPECT_EQ(first->AdmobAppId, "test-app");
    ASSERT_TRUE(f.load("AdsHost"));
    f.frame();
    EXPECT_EQ(AdIds::instance(*f.engine), first);
    EXPECT_EQ(f.engine->liveComponents(*first->classInfo()).size(), 1u);
}

TEST_F(AdsLoaderTest, OffAPhoneOnlyDestroyBannersActs) {
    f.platform.setKind(DevicePlatform::Kind::Desktop);
    // A valid mix, so the silence below comes from the platform and not from the amount.
    f.remote.set("AdsAmount", 4);
    f.net("admob").setScriptedFill(AdKind::Banner, true);
    f.ads().ShowBanner_Top();
    f.ads().FreeCash();
    f.ads().FilteredInterstitialAds();
    EXPECT_EQ(f.asked(), "");
    EXPECT_FALSE(f.net("admob").bannerDrawn());
    f.ads().DestroyBanners();
    EXPECT_FALSE(f.net("admob").banner().exists);
}

TEST_F(AdsLoaderTest, MissingCrossPromotionPanelsAreReportedAndDropped) {
    // Both promotions are switched on while the scene has no panel for them, so each call has to
    // log the missing object and carry on.
    f.ads().EnableFullscreenCrossPromotion = true;
    f.ads().EnableVideoCrossPromotion = true;
    f.log.clearRecord();
    f.ads().ShowFullScreenCrosspromotional();
    f.ads().ShowVideoCrosspromotion();
    EXPECT_NE(f.log.recordText().find("fullscreen cross-promotion object is missing"),
              std::string::npos);
    EXPECT_NE(f.log.recordText().find("video cross-promotion object is missing"),
              std::string::npos);
}

}  // namespace
}  // namespace wl
