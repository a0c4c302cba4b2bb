/*
 * Shows ironSource interstitials and rewarded videos and turns the network's events into log
 * lines, new loads and reward payments. `start` attaches the network and sets the first loads
 * going. The underscored show methods only report whether an ad was shown, while
 * `showInterstitialAd` and `showRewardedVideoAd` wrap them with a fallback. Results arrive through
 * `onAdEvent`, which sorts them by kind. A reward is armed when the video is shown, paid on the
 * rewarded event and disarmed when the show fails or the video closes.
 */
#include "game/ads/FilesAdsManager.h"

#include <string>

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/ads/AdIds.h"
#include "game/ads/AdsLoader.h"
#include "game/profile/ProfileKeys.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/i18n/Localisation.h"
#include "platform/toast/Toast.h"

namespace wl {

void FilesAdsManager::describe(Registry& registry) {
    registry.add<FilesAdsManager>("FilesAdsManager")
        .op("showInterstitialAd", &FilesAdsManager::showInterstitialAd)
        .op("showRewardedVideoAd", &FilesAdsManager::showRewardedVideoAd);
}

FilesAdsManager* FilesAdsManager::instance(const Engine& engine) {
    return engine.instance<FilesAdsManager>();
}

// The later object isn't destroyed here, so it stays in its scene with `isInstance_` false, and
// `start` then returns before attaching to the network.
void FilesAdsManager::awake() {
    // A later one is simply not registered.
    if (instance(engine())) return;
    isInstance_ = true;
    engine().registerInstance(this);
}

void FilesAdsManager::start() {
    if (!isInstance_) return;
    SimulatedAdNetwork* ironSource = attach("ironsource");
    if (!ironSource) return;
    const AdIds* ids = AdIds::instance(engine());
    // Without an `AdIds` instance the key is empty; initialisation still goes ahead and the log
    // line below reports the key as missing.
    const std::string key = ids ? ids->IronSourceAdId : std::string();
    ironSource->initialise(key);  // the rewarded-video unit
    ironSource->initialise(key);  // the interstitial unit
    // One load brings one interstitial, so it is asked for again after a refused show and after a
    // close. The rewarded video is requested once with `keepLoaded` and needs no such calls.
    ironSource->load(AdKind::Interstitial);
    ironSource->keepLoaded(AdKind::Rewarded);
    log(std::string("validateIntegration: the test SDK is in place, the app key is ") +
        (key.empty() ? "missing" : "set"));
}

void FilesAdsManager::log(const std::string& text) {
    engine().log().info(kPrefix + text);
}

bool FilesAdsManager::_showInterstitialAd() {
    SimulatedAdNetwork* ironSource = network();
    if (!ironSource) return false;
    if (ironSource->show(AdKind::Interstitial)) return true;
    // The load is for a later request; this one still returns false, so the caller can try another
    // network at once.
    ironSource->load(AdKind::Interstitial);
    return false;
}

bool FilesAdsManager::_showRewardedVideoAd() {
    SimulatedAdNetwork* ironSource = network();
    if (!ironSource || !ironSource->show(AdKind::Rewarded)) return false;
    // Armed only once the network has accepted the show, so a refused video leaves no reward owed.
    armReward();
    return true;
}

void FilesAdsManager::showInterstitialAd() {
    if (_showInterstitialAd()) return;
    // The fallback goes through `AdsLoader`, not straight to the vendor adapter; without a loader
    // the request ends here.
    if (AdsLoader* ads = AdsLoader::instance(engine())) ads->ShowVendor_VideoAd();
}

void FilesAdsManager::showRewardedVideoAd() {
    if (_showRewardedVideoAd()) return;
    log("showRewardedVideoAdEpicWin() no rewarded available");
    // The toast is kept for a stored value of exactly "Yes"; with any other value the miss is only
    // logged.
    if (engine().store().getString(profile::keys::IsFreeCash) != "Yes") return;
    if (auto* toast = engine().service<Toast>())
        toast->show(localisedText(engine(), "toast.sorry_no_video"));
}

// Banner events match neither kind and are dropped.
void FilesAdsManager::onAdEvent(const AdEvent& event) {
    if (event.kind == AdKind::Interstitial) interstitialEvent(event);
    if (event.kind == AdKind::Rewarded) rewardedEvent(event);
}

void FilesAdsManager::interstitialEvent(const AdEvent& event) {
    using Type = AdEvent::Type;
    switch (event.type) {
        case Type::Loaded:
            log("Callback: InterstitialAdReadyEvent()");
            break;
        // A failed load isn't retried here. The next attempt comes from the next refused show,
        // which avoids a tight loop of loads while there is nothing to fetch.
        case Type::LoadFailed:
            log("Callback: InterstitialAdLoadFailedEvent() - Error: " + event.detail);
            break;
        case Type::Opened:
            log("Callback: InterstitialAdOpenedEvent()");
            log("Callback: InterstitialAdShowSucceededEvent()");
            break;
        case Type::ShowFailed:
            log("Callback: InterstitialAdShowFailedEvent() error: " + event.detail);
            break;
        case Type::Closed:
            log("Callback: InterstitialAdClosedEvent()");
            if (network()) network()->load(AdKind::Interstitial);
            break;
        default:
            break;
    }
}

void FilesAdsManager::rewardedEvent(const AdEvent& event) {
    using Type = AdEvent::Type;
    switch (event.type) {
        case Type::Loaded:
        case Type::Opened: {
            // Two events drive the one flag: Loaded sets it to true, and Opened sets it to false
            // because the waiting video is now in use.
            isRewardedAvailable_ = event.type == Type::Loaded;
            log(std::string("Callback: RewardedVideoAvailabilityChangedEvent() available:") +
                (isRewardedAvailable_ ? "True" : "False"));
            if (event.type == Type::Opened) log("Callback: RewardedVideoAdOpenedEvent()");
            break;
        }
        case Type::Started:
            log("Callback: RewardedVideoAdStartedEvent()");
            break;
        // Reaching the end pays nothing by itself; payment waits for the Rewarded event.
        case Type::Completed:
            log("Callback: RewardedVideoAdEndedEvent()");
            break;
        case Type::Rewarded:
            payReward("FilesAdsManager");
            log("Callback: RewardedVideoAdRewardedEvent() placement: DefaultRewardedVideo");
            break;
        case Type::ShowFailed:
            disarmReward();
            log("Callback: RewardedVideoAdShowFailedEvent() error: " + event.detail);
            break;
        case Type::Closed:
            // Closing ends the claim, so a video left early can't leave a reward armed for a later
            // event.
            disarmReward();
            log("Callback: RewardedVideoAdClosedEvent()");
            break;
        default:
            break;
    }
}

WL_REGISTER_CLASS(FilesAdsManager);

}  // namespace wl
