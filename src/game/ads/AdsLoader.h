#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "game/ads/AdChains.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/AnalyticsEvents.h"

namespace wl {

class Engine;
class FullscreenCrossPromotionHandler;
class Registry;

// `AdsLoader`: the one entry point for advertising. Per request it picks the networks to ask,
// in order, from the remote setting "AdsAmount" (read each time) and three rotation counters,
// asks the adapters until one shows an ad and otherwise reports "No Ads Available" (or, for a
// rewarded video the player asked for, the toast "Video Ads not available."). It also places
// the AdMob banner, keeps the play time of the analytics texts, starts the free-reward videos,
// and forwards game-services and cross-promotion requests.
//
// The first AdsLoader lives for the whole run: its object survives scene switches, and a later
// one removes its own object, so the counters and the play time run on across scenes. Nothing
// here is stored. Every ad operation but DestroyBanners acts only on a phone (DevicePlatform).
class AdsLoader : public Component, public AdPlacements, public AnalyticsEvents {
public:
    static constexpr std::string_view kAdsAmountKey = "AdsAmount";

    bool EnableVideoCrossPromotion = false;
    bool EnableFullscreenCrossPromotion = true;
    int32_t InterstitialCounter = 0;
    int32_t FilteredRewardedAdCounter = 0;
    int32_t RewardedOnlyCounter = 0;
    float TotalGamePlayTime = 0;

    static void describe(Registry& registry);
    static AdsLoader* instance(const Engine& engine);

    void awake() override;
    void start() override;
    void lateUpdate() override;

    // Ad requests.
    void FilteredInterstitialAds();
    void FilteredRewardedAd();
    void RewardedAdOnly();

    // Named placements: one request each, whatever fails inside is logged.
    void MainMenu_Ads() { placement("MainMenu_Ads", &AdsLoader::FilteredInterstitialAds); }
    void PauseMenuAds() { placement("PauseMenuAds", &AdsLoader::FilteredInterstitialAds); }
    void Pause_HomeAds() { placement("Pause_HomeAds", &AdsLoader::FilteredInterstitialAds); }
    void GameOver_HomeAds() { placement("GameOver_HomeAds", &AdsLoader::FilteredInterstitialAds); }
    void GameOver_NextAds() { placement("GameOver_NextAds", &AdsLoader::FilteredInterstitialAds); }
    void Pause_RestartAds() { placement("Pause_RestartAds", &AdsLoader::FilteredRewardedAd); }
    void GameOver_RestartAds() { placement("GameOver_RestartAds", &AdsLoader::FilteredRewardedAd); }

    // The AdMob banner.
    void ShowBanner_Top();
    void ShowBanner_TopLeft();
    void ShowBanner_TopRight();
    void ShowBanner_Bottom();
    void ShowBanner_BottomLeft();
    void ShowBanner_BottomRight();
    void ShowBanner_Center();
    void ShowBanner();
    void HideBanner();
    void DestroyBanners();

    // One network each.
    void ShowVendor_VideoAd();
    void ShowVendor_RewardedVideo();
    void ShowAdmob_Onnly();
    void ShowAdmob_Rewarded();
    void ShowApplovinBannerAd();
    void ShowApplovinInterstitialAd();
    void ShowApplovinRewarded();
    void ShowIronSourceRewarded();
    void ShowIronSourceInterstitial();

    void FreeCash();

    // Analytics texts, with the play time.
    void GameQuitLogEvent();
    void OpenGarageEventLog();
    void OpenShopEventLog();
    void MissionOrLevelStartedEventLog(int MissionNumber);
    void MissionResultEventLog(int LevelScore, bool IsMissionSuccessful);
    void ItemPurchaseEventLog(std::string_view ItemName, int ItemPrice);
    void PauseEventLog();
    void BackToMenuFromPauseEventLog();
    void BackToMenuFromMissionResultEventLog();
    void NextFromMissionResultEventLog();

    // Game services.
    void ShowLeaderboardUI();
    void PostScoreToLeaderboard(std::string_view LeaderboardID, int Score);
    void ShowAchievementsUI();
    void PostAchievementIncrement(std::string_view AchievementID, int IncrementValue);

    // Cross-promotion.
    void ShowVideoCrosspromotion();
    void ShowFullScreenCrosspromotional();
    bool FindVideoCrossPromoObject();
    bool FindFullscreenCrosspromo();

    // What game code calls (AdPlacements, AnalyticsEvents).
    void show(AdPlacement placement) override;
    void showBanner(BannerPosition position) override;
    void hideBanner() override { HideBanner(); }
    void freeCash() override { FreeCash(); }
    void missionResult(int score, bool success) override { MissionResultEventLog(score, success); }
    void paused() override { PauseEventLog(); }
    void backToMenuFromPause() override { BackToMenuFromPauseEventLog(); }
    void backToMenuFromMissionResult() override { BackToMenuFromMissionResultEventLog(); }
    void openShop() override { OpenShopEventLog(); }
    void missionOrLevelStarted(int season) override { MissionOrLevelStartedEventLog(season); }
    void openGarage() override { OpenGarageEventLog(); }
    void itemPurchased(std::string_view item, int price) override {
        ItemPurchaseEventLog(item, price);
    }
    void nextFromMissionResult() override { NextFromMissionResultEventLog(); }

private:
    bool onPhone() const;
    int adsAmount() const;
    bool bannersAllowed() const { return onPhone() && adsAmount() != 0; }
    // Asks one adapter; false when it showed nothing (or is missing).
    bool ask(AdRequest request);
    // Asks the chain's networks in order until one shows an ad.
    bool askInOrder(const AdChain& chain);
    void placement(std::string_view name, void (AdsLoader::*request)());
    void sendEvent(const std::string& text);

    bool isInstance_ = false;
    Component* videoCrossPromotionHandler_ = nullptr;
    FullscreenCrossPromotionHandler* fullscreenCrossPromotion_ = nullptr;
};

}  // namespace wl
