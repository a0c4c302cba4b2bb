/*
 * Drives the AdMob network for the rest of the game: it sets the network up once, shows and
 * reloads full-screen ads, moves and hides the banner, and turns network events into log lines and
 * reward payments. Setup attaches the listener first, so events from the first loads already reach
 * onAdEvent. A successful rewarded show arms the reward, the Rewarded event spends it, and a
 * Closed event cancels what is left. When the device has no AdMob network, show requests answer
 * false and banner calls do nothing.
 */
#include "game/ads/AdmobAdsManager.h"

#include <string>

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdIds.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace wl {

namespace {

// The SDK's log line for EVENT, as AdMob's sample handlers name them.
std::string eventLine(const AdEvent& event) {
    using Type = AdEvent::Type;
    const std::string detail = event.detail;
    // The kind is chosen first because the same event type has a different text for each ad
    // format. An empty result means that the event has no line of its own.
    switch (event.kind) {
        case AdKind::Banner:
            if (event.type == Type::Loaded) return "HandleAdLoaded event received";
            if (event.type == Type::LoadFailed)
                return "HandleFailedToReceiveAd event received with message: " + detail;
            if (event.type == Type::Opened) return "HandleAdOpened event received";
            if (event.type == Type::Closed) return "HandleAdClosed event received";
            return "";
        case AdKind::Interstitial:
            switch (event.type) {
                case Type::Loaded:
                    return "HandleInterstitialLoaded event received";
                case Type::LoadFailed:
                    return "HandleInterstitialFailedToLoad event received with message: " + detail;
                case Type::Opened:
                    return "HandleInterstitialOpened event received";
                case Type::Closed:
                    return "HandleInterstitialClosed event received";
                case Type::ShowFailed:
                    return "HandleInterstitialClosed event received";  // the SDK just closes it
                default:
                    return "";
            }
        case AdKind::Rewarded:
            switch (event.type) {
                case Type::Loaded:
                    return "HandleRewardBasedVideoLoaded event received";
                case Type::LoadFailed:
                    return "HandleRewardBasedVideoFailedToLoad event received with message: " +
                           detail;
                case Type::Opened:
                    return "HandleRewardBasedVideoOpened event received";
                case Type::Started:
                    return "HandleRewardBasedVideoStarted event received";
                case Type::Closed:
                case Type::ShowFailed:
                    return "HandleRewardBasedVideoClosed event received";
                default:
                    return "";
            }
    }
    return "";
}

}  // namespace

// Just the banner operations are registered by name. The two full-screen show requests are not,
// because AdsLoader calls them directly and needs their bool answer.
void AdmobAdsManager::describe(Registry& registry) {
    registry.add<AdmobAdsManager>("AdmobAdsManager")
        .op("ShowBanner_Top", &AdmobAdsManager::ShowBanner_Top)
        .op("ShowBanner_TopLeft", &AdmobAdsManager::ShowBanner_TopLeft)
        .op("ShowBanner_TopRight", &AdmobAdsManager::ShowBanner_TopRight)
        .op("ShowBanner_Bottom", &AdmobAdsManager::ShowBanner_Bottom)
        .op("ShowBanner_BottomLeft", &AdmobAdsManager::ShowBanner_BottomLeft)
        .op("ShowBanner_BottomRight", &AdmobAdsManager::ShowBanner_BottomRight)
        .op("ShowBanner_Center", &AdmobAdsManager::ShowBanner_Center)
        .op("ShowBanner", &AdmobAdsManager::ShowBanner)
        .op("HideBanner", &AdmobAdsManager::HideBanner)
        .op("DestroyBanner", &AdmobAdsManager::DestroyBanner);
}

AdmobAdsManager* AdmobAdsManager::instance(const Engine& engine) {
    return engine.instance<AdmobAdsManager>();
}

void AdmobAdsManager::awake() {
    // A second adapter stops here without attaching, since attaching would replace the listener of
    // the live one.
    if (instance(engine())) {
        engine().destroyLater(gameObject());
        return;
    }
    isInstance_ = true;
    engine().registerInstance(this);
    prepare();
}

// Done as soon as the adapter exists, so that a banner asked for by another component's start
// (the race's, on its first frame) finds the banner there.
void AdmobAdsManager::prepare() {
    SimulatedAdNetwork* admob = attach("admob");
    if (!admob) return;
    // The id is read once, at this moment, so AdIds has to be awake already; without it AdMob is
    // initialised with an empty app id.
    const AdIds* ids = AdIds::instance(engine());
    admob->initialise(ids ? ids->AdmobAppId : std::string());
    admob->createBanner(BannerSpot::Bottom);
    admob->setBannerVisible(false);
    admob->load(AdKind::Rewarded);
    admob->load(AdKind::Interstitial);
}

bool AdmobAdsManager::showLoaded(AdKind kind) {
    SimulatedAdNetwork* admob = network();
    if (!admob) return false;
    const bool shown = admob->show(kind);
    // Armed only after a show that succeeded, so a request that found no loaded video leaves no
    // reward owed.
    if (shown && kind == AdKind::Rewarded) armReward();
    admob->load(kind);  // the next one, or the one that was missing
    return shown;
}

bool AdmobAdsManager::_ShowInterstitial() {
    return showLoaded(AdKind::Interstitial);
}

bool AdmobAdsManager::_ShowRewardBasedVideo() {
    return showLoaded(AdKind::Rewarded);
}

void AdmobAdsManager::showBannerAt(BannerSpot spot) {
    if (!network()) return;
    // The banner is moved before it is made visible, so a hidden one does not appear at its old
    // spot first.
    network()->placeBanner(spot);
    network()->setBannerVisible(true);
}

// Leaves the banner where it was last placed, which is the bottom until a showBannerAt call moves
// it.
void AdmobAdsManager::ShowBanner() {
    if (network()) network()->setBannerVisible(true);
}

void AdmobAdsManager::HideBanner() {
    if (network()) network()->setBannerVisible(false);
}

void AdmobAdsManager::DestroyBanner() {
    if (network()) network()->destroyBanner();
}

void AdmobAdsManager::onAdEvent(const AdEvent& event) {
    // Handled before eventLine, which has no text for this type. The log line is written even when
    // payReward then finds nothing owed.
    if (event.kind == AdKind::Rewarded && event.type == AdEvent::Type::Rewarded) {
        engine().log().info("HandleRewardBasedVideoRewarded event received for 1 Reward");
        payReward("AdmobAdsManager");
        return;
    }
    // A Rewarded event therefore has to arrive before Closed to be paid.
    if (event.kind == AdKind::Rewarded && event.type == AdEvent::Type::Closed) disarmReward();
    const std::string line = eventLine(event);
    // Started on an interstitial, for example, gives an empty line and is not logged.
    if (!line.empty()) engine().log().info(line);
}

WL_REGISTER_CLASS(AdmobAdsManager);

}  // namespace wl
