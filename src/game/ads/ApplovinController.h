#pragma once

#include <string>

#include "game/ads/AdNetworkAdapter.h"

namespace wl {

class AppLovinBridge;
class Engine;
class Registry;

// `ApplovinController`: the AppLovin adapter. At start it hands the SDK key (a release setting)
// to the bridge, initialises the SDK, names its own object as the receiver of the SDK's event
// texts and preloads an interstitial and a rewarded interstitial. A reward text received while
// the device is online pays once and loads the next rewarded interstitial.
class ApplovinController : public AdNetworkAdapter {
public:
    static constexpr std::string_view kRewardApproved = "REWARDAPPROVEDINFO";

    bool IsPreloadingRewardedVideo = false;

    static void describe(Registry& registry);
    static ApplovinController* instance(const Engine& engine);

    void awake() override;
    void start() override;

    bool _ShowInterstitial();
    bool _ShowRewardedInterstitial();
    void onAppLovinEventReceived(std::string ev);
    void Log(std::string message);

private:
    AppLovinBridge* bridge() const;
};

}  // namespace wl
