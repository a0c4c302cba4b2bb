#pragma once

#include <functional>
#include <string>

#include "engine/schedule/Routine.h"
#include "game/ads/AdNetworkAdapter.h"
#include "platform/ads/AdKind.h"

namespace wl {

class Engine;
class Registry;

// `VendorAdsManager`: the adapter of the engine vendor's ad network, which keeps an ad of each
// zone ready by itself: "video" (no reward) and "rewardedVideo". A shown ad ends Finished,
// Skipped or Failed; only a finished "rewardedVideo" pays.
class VendorAdsManager : public AdNetworkAdapter {
public:
    static constexpr std::string_view kVideoZone = "video";
    static constexpr std::string_view kRewardedZone = "rewardedVideo";

    bool enableTestMode = true;
    // True while the ad on show is the "video" zone.
    bool isNative = false;
    std::function<void()> _handleFinished, _handleSkipped, _handleFailed, _onContinue;

    static void describe(Registry& registry);
    static VendorAdsManager* instance(const Engine& engine);

    void awake() override;
    void start() override;

    // Shows the zone's ad with no callbacks: true when it went on show.
    bool _ShowAd(std::string zoneID);
    // Shows the zone's ad (an empty zone is the default one, "video") with the callbacks set.
    void ShowAd(std::string zoneID);

protected:
    void onAdEvent(const AdEvent& event) override;

private:
    static AdKind kindOf(std::string_view zone);
    Routine waitForInitialisation();
    void handleResult(AdOutcome outcome);

    bool onShow_ = false;  // an ad of ours is on show and its result is still to come
    // The zone kind of that ad: isNative can change under it when another zone is asked for.
    AdKind shownKind_ = AdKind::Interstitial;
};

}  // namespace wl
