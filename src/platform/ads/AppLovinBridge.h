#pragma once

#include <string>
#include <string_view>

namespace wl {

class Engine;
class SimulatedAdNetwork;
struct AdEvent;

// AppLovin as its bridge presents it: the SDK key is handed over before initialisation, the
// game names one scene object as the receiver of SDK events, and every event arrives as one
// text sent to the operation onAppLovinEventReceived of that object ("LOADEDINTER",
// "HIDDENREWARDED", "REWARDAPPROVEDINFO|10|coins", ...). A failure inside the receiver is the
// engine's to log, as for any call into a component.
class AppLovinBridge {
public:
    static constexpr std::string_view kReceiverOperation = "onAppLovinEventReceived";
    // Banner position codes of the bridge.
    static constexpr float kCenter = -10000, kBottom = -50000;

    AppLovinBridge(Engine& engine, SimulatedAdNetwork& network);
    ~AppLovinBridge();
    AppLovinBridge(const AppLovinBridge&) = delete;
    AppLovinBridge& operator=(const AppLovinBridge&) = delete;

    void setSdkKey(std::string key) { sdkKey_ = std::move(key); }
    // Initialises the SDK with the key set before; without one every load fails.
    void initializeSdk();
    void setEventReceiver(std::string objectName) { receiver_ = std::move(objectName); }
    void setRewardedVideoUsername(std::string name) { username_ = std::move(name); }
    const std::string& rewardedVideoUsername() const { return username_; }

    bool hasPreloadedInterstitial() const;
    void preloadInterstitial();
    void showInterstitial();
    bool isIncentInterstReady() const;
    void loadIncentInterstitial();
    void showRewardedInterstitial();
    // Shows the banner at the bridge's position codes (kCenter, kBottom, or pixels).
    void showAd(float x, float y);

    // The text the bridge sends for EVENT, or "" for none.
    static std::string messageFor(const AdEvent& event);

private:
    void deliver(const std::string& message);

    Engine& engine_;
    SimulatedAdNetwork& network_;
    std::string sdkKey_;
    std::string receiver_;
    std::string username_;
};

}  // namespace wl
