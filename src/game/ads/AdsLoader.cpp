/*
 * Receives the game's requests for ads, banners, analytics, game services and cross-promotion and
 * passes each to the component or service that carries it out. A rotating ad request checks for a
 * phone, gets a chain for its own counter, stores the next counter, then asks the networks in turn
 * until one shows an ad. The counters and the play time live in the one registered instance.
 * Services are looked up at each use and may be absent, in which case the request usually ends
 * quietly. Cross-promotion objects are searched for again before each showing, because they belong
 * to the scene.
 */
#include "game/ads/AdsLoader.h"

#include <exception>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/ApplovinController.h"
#include "game/ads/FilesAdsManager.h"
#include "game/ads/VendorAdsManager.h"
#include "game/crosspromo/FullscreenCrossPromotionHandler.h"
#include "game/profile/ProfileKeys.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/AnalyticsTexts.h"
#include "game/services/GameServices.h"
#include "platform/ads/AppLovinBridge.h"
#include "platform/device/DevicePlatform.h"
#include "platform/i18n/Localisation.h"
#include "platform/remote/RemoteSettings.h"
#include "platform/toast/Toast.h"

namespace wl {

namespace keys = profile::keys;

namespace {

// The video handler is known here by its registered name alone, so renaming that class in the
// registry breaks the lookup without a compile error.
constexpr std::string_view kVideoCrossPromotionClass = "VideoCrossPromotionHandler";

}  // namespace

// Operations registered here take no argument or one. Those with two, such as
// MissionResultEventLog and PostScoreToLeaderboard, are left out and have to be called from C++.
void AdsLoader::describe(Registry& registry) {
    registry.add<AdsLoader>("AdsLoader")
        .WL_FIELD(EnableVideoCrossPromotion)
        .WL_FIELD(EnableFullscreenCrossPromotion)
        .WL_FIELD(InterstitialCounter)
        .WL_FIELD(FilteredRewardedAdCounter)
        .WL_FIELD(RewardedOnlyCounter)
        .WL_FIELD(TotalGamePlayTime)
        .op("FilteredInterstitialAds", &AdsLoader::FilteredInterstitialAds)
        .op("FilteredRewardedAd", &AdsLoader::FilteredRewardedAd)
        .op("RewardedAdOnly", &AdsLoader::RewardedAdOnly)
        .op("MainMenu_Ads", &AdsLoader::MainMenu_Ads)
        .op("PauseMenuAds", &AdsLoader::PauseMenuAds)
        .op("Pause_RestartAds", &AdsLoader::Pause_RestartAds)
        .op("Pause_HomeAds", &AdsLoader::Pause_HomeAds)
        .op("GameOver_HomeAds", &AdsLoader::GameOver_HomeAds)
        .op("GameOver_NextAds", &AdsLoader::GameOver_NextAds)
        .op("GameOver_RestartAds", &AdsLoader::GameOver_RestartAds)
        .op("ShowBanner_Top", &AdsLoader::ShowBanner_Top)
        .op("ShowBanner_TopLeft", &AdsLoader::ShowBanner_TopLeft)
        .op("ShowBanner_TopRight", &AdsLoader::ShowBanner_TopRight)
        .op("ShowBanner_Bottom", &AdsLoader::ShowBanner_Bottom)
        .op("ShowBanner_BottomLeft", &AdsLoader::ShowBanner_BottomLeft)
        .op("ShowBanner_BottomRight", &AdsLoader::ShowBanner_BottomRight)
        .op("ShowBanner_Center", &AdsLoader::ShowBanner_Center)
        .op("ShowBanner", &AdsLoader::ShowBanner)
        .op("HideBanner", &AdsLoader::HideBanner)
        .op("DestroyBanners", &AdsLoader::DestroyBanners)
        .op("ShowVendor_VideoAd", &AdsLoader::ShowVendor_VideoAd)
        .op("ShowVendor_RewardedVideo", &AdsLoader::ShowVendor_RewardedVideo)
        .op("ShowAdmob_Onnly", &AdsLoader::ShowAdmob_Onnly)
        .op("ShowAdmob_Rewarded", &AdsLoader::ShowAdmob_Rewarded)
        .op("ShowApplovinBannerAd", &AdsLoader::ShowApplovinBannerAd)
        .op("ShowApplovinInterstitialAd", &AdsLoader::ShowApplovinInterstitialAd)
        .op("ShowApplovinRewarded", &AdsLoader::ShowApplovinRewarded)
        .op("ShowIronSourceRewarded", &AdsLoader::ShowIronSourceRewarded)
        .op("ShowIronSourceInterstitial", &AdsLoader::ShowIronSourceInterstitial)
        .op("FreeCash", &AdsLoader::FreeCash)
        .op("GameQuitLogEvent", &AdsLoader::GameQuitLogEvent)
        .op("OpenGarageEventLog", &AdsLoader::OpenGarageEventLog)
        .op("OpenShopEventLog", &AdsLoader::OpenShopEventLog)
        .op("MissionOrLevelStartedEventLog", &AdsLoader::MissionOrLevelStartedEventLog)
        .op("PauseEventLog", &AdsLoader::PauseEventLog)
        .op("BackToMenuFromPauseEventLog", &AdsLoader::BackToMenuFromPauseEventLog)
        .op("BackToMenuFromMissionResultEventLog", &AdsLoader::BackToMenuFromMissionResultEventLog)
        .op("NextFromMissionResultEventLog", &AdsLoader::NextFromMissionResultEventLog)
        .op("ShowLeaderboardUI", &AdsLoader::ShowLeaderboardUI)
        .op("ShowAchievementsUI", &AdsLoader::ShowAchievementsUI)
        .op("ShowVideoCrosspromotion", &AdsLoader::ShowVideoCrosspromotion)
        .op("ShowFullScreenCrosspromotional", &AdsLoader::ShowFullScreenCrosspromotional);
}

AdsLoader* AdsLoader::instance(const Engine& engine) {
    return engine.instance<AdsLoader>();
}

// ---- life -----------------------------------------------------------------------------------

void AdsLoader::awake() {
    // The first instance wins. A later scene that brings its own copy loses that copy's whole game
    // object, and the counters and play time of the first carry on.
    if (instance(engine())) {
        engine().destroyLater(gameObject());
        return;
    }
    isInstance_ = true;
    engine().registerInstance(this);
    // Only an object without a parent is marked to survive scene switches; a child is not marked
    // here.
    if (!gameObject().parent()) engine().scenes().keepAcrossSwitches(gameObject());
}

void AdsLoader::start() {
    // A duplicate is merely scheduled for destruction in awake, so its start may still run. The
    // flag keeps it from changing the screen setting or logging missing objects a second time.
    if (!isInstance_) return;
    if (auto* application = engine().service<Application>()) application->setScreenMaySleep(false);
    // Both results are ignored. The calls are made here so that a missing object shows up in the
    // log at start, and not first when a promotion is due.
    FindVideoCrossPromoObject();
    FindFullscreenCrosspromo();
}

void AdsLoader::lateUpdate() {
    // Adds up frame times while this instance lives; the analytics events below report the sum.
    // The flag keeps a duplicate from counting.
    if (isInstance_) TotalGamePlayTime += static_cast<float>(engine().time().deltaTime);
}

// ---- what the requests read -----------------------------------------------------------------

bool AdsLoader::onPhone() const {
    // Without a platform service the answer is false, which turns every request that checks it
    // into a no-op.
    const auto* platform = engine().service<DevicePlatform>();
    return platform && platform->isPhone();
}

int AdsLoader::adsAmount() const {
    const auto* remote = engine().service<RemoteSettings>();
    // With no remote settings the amount is 0, for which the chain functions return no requests
    // and leave the counter alone.
    return remote ? remote->getInt(kAdsAmountKey) : 0;
}

// Maps one request to its adapter's show call. A missing adapter counts the same as one with no ad
// ready: both give false, so a chain can go on to its next entry.
bool AdsLoader::ask(AdRequest request) {
    const Engine& e = engine();
    switch (request) {
        case AdRequest::AdmobInterstitial: {
            auto* admob = AdmobAdsManager::instance(e);
            return admob && admob->_ShowInterstitial();
        }
        case AdRequest::AdmobRewarded: {
            auto* admob = AdmobAdsManager::instance(e);
            return admob && admob->_ShowRewardBasedVideo();
        }
        case AdRequest::ApplovinInterstitial: {
            auto* applovin = ApplovinController::instance(e);
            return applovin && applovin->_ShowInterstitial();
        }
        case AdRequest::ApplovinRewarded: {
            auto* applovin = ApplovinController::instance(e);
            return applovin && applovin->_ShowRewardedInterstitial();
        }
        case AdRequest::IronSourceInterstitial: {
            auto* ironSource = FilesAdsManager::instance(e);
            return ironSource && ironSource->_showInterstitialAd();
        }
        case AdRequest::IronSourceRewarded: {
            auto* ironSource = FilesAdsManager::instance(e);
            return ironSource && ironSource->_showRewardedVideoAd();
        }
        case AdRequest::VendorVideo: {
            auto* vendor = VendorAdsManager::instance(e);
            return vendor && vendor->_ShowAd(std::string(VendorAdsManager::kVideoZone));
        }
        case AdRequest::VendorRewarded: {
            auto* vendor = VendorAdsManager::instance(e);
            return vendor && vendor->_ShowAd(std::string(VendorAdsManager::kRewardedZone));
        }
    }
    return false;
}

bool AdsLoader::askInOrder(const AdChain& chain) {
    // Stops at the first network that shows an ad, so the row order is the priority and one
    // request shows at most one ad. For AdMob then AppLovin, a false from AdMob leads to AppLovin,
    // while a true leaves AppLovin unasked.
    for (AdRequest request : chain.requests)
        if (ask(request)) return true;
    return false;
}

// ---- requests -------------------------------------------------------------------------------

void AdsLoader::FilteredInterstitialAds() {
    if (!onPhone()) return;
    const AdChain chain = interstitialChain(adsAmount(), InterstitialCounter);
    // Stored before any network is asked, so the rotation moves on even when no ad is shown. With
    // amount 2 and counter 0 this call tries AdMob first and stores 1, and the next call tries
    // AppLovin first.
    InterstitialCounter = chain.nextCounter;
    // An empty chain means that nothing was asked, so it is not logged as a lack of ads.
    if (!chain.requests.empty() && !askInOrder(chain)) engine().log().info("No Ads Available");
}

void AdsLoader::FilteredRewardedAd() {
    if (!onPhone()) return;
    const int amount = adsAmount();
    // Amount 0 would give an empty chain and the same counter anyway, so leaving here changes no
    // state.
    if (amount == 0) return;
    const AdChain chain = filteredRewardedChain(amount, FilteredRewardedAdCounter);
    FilteredRewardedAdCounter = chain.nextCounter;
    if (!chain.requests.empty() && !askInOrder(chain)) engine().log().info("No Ads Available");
}

void AdsLoader::RewardedAdOnly() {
    if (!onPhone()) return;
    const AdChain chain = rewardedOnlyChain(RewardedOnlyCounter);
    RewardedOnlyCounter = chain.nextCounter;
    // An empty chain comes from a counter outside 0 to 3 and ends silently; the counter is already
    // back at 0 for the next call. The toast appears only when all four networks were asked and
    // none showed a video.
    if (chain.requests.empty() || askInOrder(chain)) return;
    if (auto* toast = engine().service<Toast>())
        toast->show(localisedText(engine(), "toast.video_not_available"));
}

// Runs a request given as a member pointer and turns a std::exception into a log line, so an ad
// failure does not reach the screen that asked. The name serves only the log: "PauseMenuAds" gives
// "AdsLoader.PauseMenuAds: " and the message. Exceptions of other types still pass through.
void AdsLoader::placement(std::string_view name, void (AdsLoader::*request)()) {
    try {
        (this->*request)();
    } catch (const std::exception& e) {
        engine().log().error("AdsLoader." + std::string(name) + ": " + e.what());
    }
}

// Bridges the AdPlacements interface to the named operations, which scripts and scenes can also
// reach through the registry. There is no default branch, so a new placement needs its own case or
// it does nothing.
void AdsLoader::show(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::MainMenu:
            MainMenu_Ads();
            break;
        case AdPlacement::PauseMenu:
            PauseMenuAds();
            break;
        case AdPlacement::PauseRestart:
            Pause_RestartAds();
            break;
        case AdPlacement::PauseHome:
            Pause_HomeAds();
            break;
        case AdPlacement::GameOverHome:
            GameOver_HomeAds();
            break;
        case AdPlacement::GameOverNext:
            GameOver_NextAds();
            break;
        case AdPlacement::GameOverRestart:
            GameOver_RestartAds();
            break;
    }
}

// ---- banners --------------------------------------------------------------------------------

#define WL_ADMOB_BANNER(operation)                                                 \
    void AdsLoader::operation() {                                                  \
        if (!bannersAllowed()) return;                                             \
        if (auto* admob = AdmobAdsManager::instance(engine())) admob->operation(); \
    }
// Each use defines an AdsLoader method that calls the AdMob adapter's method of the same name, so
// the two classes must keep their names in step. ShowBanner_Top, for example, asks bannersAllowed
// and then calls ShowBanner_Top on the adapter, if there is one.
WL_ADMOB_BANNER(ShowBanner_Top)
WL_ADMOB_BANNER(ShowBanner_TopLeft)
WL_ADMOB_BANNER(ShowBanner_TopRight)
WL_ADMOB_BANNER(ShowBanner_Bottom)
WL_ADMOB_BANNER(ShowBanner_BottomLeft)
WL_ADMOB_BANNER(ShowBanner_BottomRight)
WL_ADMOB_BANNER(ShowBanner_Center)
WL_ADMOB_BANNER(ShowBanner)
WL_ADMOB_BANNER(HideBanner)
#undef WL_ADMOB_BANNER

void AdsLoader::DestroyBanners() {
    // Does not ask bannersAllowed, unlike the operations above, so the banner is destroyed
    // whatever that check would answer.
    if (auto* admob = AdmobAdsManager::instance(engine())) admob->DestroyBanner();
}

// Goes through the operations above, so the bannersAllowed check applies here too.
void AdsLoader::showBanner(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            ShowBanner_Top();
            break;
        case BannerPosition::TopLeft:
            ShowBanner_TopLeft();
            break;
        case BannerPosition::TopRight:
            ShowBanner_TopRight();
            break;
        case BannerPosition::Bottom:
            ShowBanner_Bottom();
            break;
        case BannerPosition::BottomLeft:
            ShowBanner_BottomLeft();
            break;
        case BannerPosition::BottomRight:
            ShowBanner_BottomRight();
            break;
        case BannerPosition::Center:
            ShowBanner_Center();
            break;
    }
}

// ---- one network each -----------------------------------------------------------------------

void AdsLoader::ShowVendor_VideoAd() {
    // The answer is dropped: when the vendor has no ad, no other network is tried and nothing is
    // logged here.
    if (onPhone()) ask(AdRequest::VendorVideo);
}

void AdsLoader::ShowVendor_RewardedVideo() {
    if (onPhone()) ask(AdRequest::VendorRewarded);
}

void AdsLoader::ShowAdmob_Onnly() {
    // Off a phone the left side is false, so neither the request nor the log line happens.
    if (onPhone() && !ask(AdRequest::AdmobInterstitial)) engine().log().info("Ad not available");
}

void AdsLoader::ShowAdmob_Rewarded() {
    if (onPhone()) ask(AdRequest::AdmobRewarded);
}

void AdsLoader::ShowApplovinBannerAd() {
    if (!onPhone()) return;
    try {
        auto* bridge = engine().service<AppLovinBridge>();
        // Thrown inside the try so that a missing bridge is reported through the same log line as
        // a failure of the bridge itself. Banners have no AdRequest value, so this call goes to
        // the bridge and not through ask.
        if (!bridge) throw std::runtime_error("AppLovin is not on this device");
        bridge->showAd(AppLovinBridge::kCenter, AppLovinBridge::kBottom);
    } catch (const std::exception& e) {
        engine().log().error(std::string("AdsLoader.ShowApplovinBannerAd: ") + e.what());
    }
}

void AdsLoader::ShowApplovinInterstitialAd() {
    if (onPhone()) ask(AdRequest::ApplovinInterstitial);
}

void AdsLoader::ShowApplovinRewarded() {
    if (onPhone()) ask(AdRequest::ApplovinRewarded);
}

void AdsLoader::ShowIronSourceRewarded() {
    if (onPhone()) ask(AdRequest::IronSourceRewarded);
}

void AdsLoader::ShowIronSourceInterstitial() {
    if (onPhone()) ask(AdRequest::IronSourceInterstitial);
}

// ---- free reward ----------------------------------------------------------------------------

void AdsLoader::FreeCash() {
    try {
        PreferenceStore& store = engine().store();
        // Both marks are written before the video is requested, so they are already in the store
        // when an event of that video arrives. An exception from the store skips the request and
        // ends in the log.
        store.setString(keys::IsFreeCash, "Yes");
        store.setInt(keys::FreeCash, 1);
        RewardedAdOnly();
    } catch (const std::exception& e) {
        engine().log().error(std::string("AdsLoader.FreeCash: ") + e.what());
    }
}

// ---- analytics ------------------------------------------------------------------------------

void AdsLoader::sendEvent(const std::string& text) {
    // Without an analytics service the text is dropped; it is not kept for later.
    if (auto* analytics = engine().service<AnalyticsLog>()) analytics->logEvent(text);
}

void AdsLoader::GameQuitLogEvent() {
    sendEvent(AnalyticsTexts::gameQuit(TotalGamePlayTime));
}

void AdsLoader::OpenGarageEventLog() {
    sendEvent(AnalyticsTexts::garageOpened(TotalGamePlayTime));
}

void AdsLoader::OpenShopEventLog() {
    sendEvent(AnalyticsTexts::shopOpened(TotalGamePlayTime));
}

// The mission number is not part of the text.
void AdsLoader::MissionOrLevelStartedEventLog(int) {
    sendEvent(AnalyticsTexts::missionStarted(TotalGamePlayTime));
}

// Reports the score and the outcome and, unlike most events here, leaves out the play time.
void AdsLoader::MissionResultEventLog(int LevelScore, bool IsMissionSuccessful) {
    sendEvent(AnalyticsTexts::missionResult(LevelScore, IsMissionSuccessful));
}

void AdsLoader::ItemPurchaseEventLog(std::string_view ItemName, int ItemPrice) {
    sendEvent(AnalyticsTexts::itemPurchased(ItemName, ItemPrice));
}

void AdsLoader::PauseEventLog() {
    sendEvent(AnalyticsTexts::paused(TotalGamePlayTime));
}

void AdsLoader::BackToMenuFromPauseEventLog() {
    sendEvent(AnalyticsTexts::backToMenuFromPause(TotalGamePlayTime));
}

void AdsLoader::BackToMenuFromMissionResultEventLog() {
    sendEvent(AnalyticsTexts::backToMenuFromMissionResult(TotalGamePlayTime));
}

void AdsLoader::NextFromMissionResultEventLog() {
    sendEvent(AnalyticsTexts::nextFromMissionResult(TotalGamePlayTime));
}

// ---- game services --------------------------------------------------------------------------

void AdsLoader::ShowLeaderboardUI() {
    if (auto* services = engine().service<GameServices>()) services->showLeaderboard();
}

void AdsLoader::PostScoreToLeaderboard(std::string_view LeaderboardID, int Score) {
    // With no game services the score is dropped, not queued.
    if (auto* services = engine().service<GameServices>())
        services->postScore(LeaderboardID, Score);
}

void AdsLoader::ShowAchievementsUI() {
    if (auto* services = engine().service<GameServices>()) services->showAchievements();
}

void AdsLoader::PostAchievementIncrement(std::string_view AchievementID, int IncrementValue) {
    if (auto* services = engine().service<GameServices>())
        services->incrementAchievement(AchievementID, IncrementValue);
}

// ---- cross-promotion ------------------------------------------------------------------------

bool AdsLoader::FindVideoCrossPromoObject() {
    // Cleared first because this object can outlive the scene that held the handler, and an old
    // pointer must not be used after a failed search.
    videoCrossPromotionHandler_ = nullptr;
    // A switched-off promotion returns before the error below, so only an expected but absent
    // object is logged.
    if (!EnableVideoCrossPromotion) return false;
    // An unregistered class gives null here and is treated like an object missing from the scene.
    // When several handlers are live, the first in the list is used.
    if (const ClassInfo* info = Registry::global().find(kVideoCrossPromotionClass)) {
        const std::vector<Component*> found = engine().liveComponents(*info);
        if (!found.empty()) videoCrossPromotionHandler_ = found.front();
    }
    if (!videoCrossPromotionHandler_)
        engine().log().error(
            "AdsLoader: the video cross-promotion object is missing from the "
            "scene");
    return videoCrossPromotionHandler_ != nullptr;
}

bool AdsLoader::FindFullscreenCrosspromo() {
    fullscreenCrossPromotion_ = nullptr;
    if (!EnableFullscreenCrossPromotion) return false;
    // Found by C++ type, not by name, which is what makes the static_cast below valid: the list is
    // requested for exactly this class.
    if (const ClassInfo* info = Registry::global().find(typeid(FullscreenCrossPromotionHandler))) {
        const std::vector<Component*> found = engine().liveComponents(*info);
        if (!found.empty())
            fullscreenCrossPromotion_ =
                static_cast<FullscreenCrossPromotionHandler*>(found.front());
    }
    if (!fullscreenCrossPromotion_)
        engine().log().error(
            "AdsLoader: the fullscreen cross-promotion object is missing from "
            "the scene");
    return fullscreenCrossPromotion_ != nullptr;
}

void AdsLoader::ShowVideoCrosspromotion() {
    if (!FindVideoCrossPromoObject()) return;
    // The handler is held as a plain Component, so its operation is looked up by name at run time.
    // If the class registers no such operation, nothing is played.
    const OperationInfo* play =
        videoCrossPromotionHandler_->classInfo()->operation("PlayFullScreenPromoVideo");
    if (play)
        engine().guarded(videoCrossPromotionHandler_, "PlayFullScreenPromoVideo",
                         [&] { play->call(*videoCrossPromotionHandler_, Value()); });
}

void AdsLoader::ShowFullScreenCrosspromotional() {
    // The search refreshes the pointer just before it is used, and a false answer, whether
    // switched off or not found, skips the call.
    if (FindFullscreenCrosspromo()) fullscreenCrossPromotion_->OpenPromotion();
}

WL_REGISTER_CLASS(AdsLoader);

}  // namespace wl
