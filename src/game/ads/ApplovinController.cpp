/*
 * Shows AppLovin interstitials and rewarded videos through the bridge and pays for the rewarded
 * ones. A show request either shows a ready ad and returns true, or asks for the next load and
 * returns false so that the caller can turn elsewhere. Results come back later as event texts in
 * `onAppLovinEventReceived`, which pays only while a reward armed by a shown video is still owed.
 * Only the registered instance reaches the SDK.
 */
#include "game/ads/ApplovinController.h"

#include <charconv>
#include <exception>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Settings.h"
#include "platform/ads/AppLovinBridge.h"
#include "platform/network/NetworkReachability.h"

namespace wl {

namespace {

// Keeps empty parts and returns at least one part, so "a||b" gives "a", "" and "b". Callers still
// have to check the size before reading the second part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The amount as the log shows it: a decimal number with '.' or ',' as separator, else 0.
std::string amountText(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    double amount = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // `from_chars` stops at the first character it can't read, so the end is checked too: "12abc"
    // counts as 0, not 12.
    if (error != std::errc() || end != text.data() + text.size()) amount = 0;
    std::string shown = std::to_string(amount);
    // `to_string` writes six decimals. "2.500000" becomes "2.5", and "10.000000" becomes "10." and
    // then "10"; the point keeps the zeros of the whole number from being cut.
    shown.erase(shown.find_last_not_of('0') + 1);
    if (!shown.empty() && shown.back() == '.') shown.pop_back();
    return shown;
}

}  // namespace

void ApplovinController::describe(Registry& registry) {
    registry.add<ApplovinController>("ApplovinController")
        .WL_FIELD(IsPreloadingRewardedVideo)
        .op("onAppLovinEventReceived", &ApplovinController::onAppLovinEventReceived)
        .op("Log", &ApplovinController::Log);
}

ApplovinController* ApplovinController::instance(const Engine& engine) {
    return engine.instance<ApplovinController>();
}

// Null for an unregistered copy as well as for a missing service, so one null check in the callers
// covers both.
AppLovinBridge* ApplovinController::bridge() const {
    return isInstance_ ? engine().service<AppLovinBridge>() : nullptr;
}

void ApplovinController::awake() {
    if (instance(engine())) {
        engine().destroyLater(gameObject());
        return;
    }
    isInstance_ = true;
    engine().registerInstance(this);
}

void ApplovinController::start() {
    AppLovinBridge* sdk = bridge();
    if (!sdk) return;
    sdk->setSdkKey(engine().settings().getString("ads.applovin.sdk_key"));
    sdk->initializeSdk();
    // The receiver is named before the two loads below, so their events already have an object to
    // go to.
    sdk->setEventReceiver(gameObject().name());
    sdk->setRewardedVideoUsername("demo_user");
    sdk->preloadInterstitial();
    sdk->loadIncentInterstitial();
}

bool ApplovinController::_ShowInterstitial() {
    try {
        AppLovinBridge* sdk = bridge();
        if (!sdk) return false;
        if (sdk->hasPreloadedInterstitial()) {
            sdk->showInterstitial();
            return true;
        }
        sdk->showInterstitial();  // refused: noted as asked
        sdk->preloadInterstitial();
    } catch (const std::exception& e) {
        engine().log().error(e.what());
    }
    return false;
}

bool ApplovinController::_ShowRewardedInterstitial() {
    try {
        AppLovinBridge* sdk = bridge();
        if (!sdk) return false;
        if (sdk->isIncentInterstReady()) {
            IsPreloadingRewardedVideo = false;
            sdk->showRewardedInterstitial();
            // Armed only after the show call has returned; if that call throws, no reward is owed.
            armReward();
            return true;
        }
        IsPreloadingRewardedVideo = true;
        sdk->showRewardedInterstitial();  // refused: noted as asked
        sdk->loadIncentInterstitial();
    } catch (const std::exception& e) {
        engine().log().error(e.what());
    }
    return false;
}

void ApplovinController::onAppLovinEventReceived(std::string ev) {
    if (!isInstance_) return;  // a copy in a later scene, about to go
    engine().log().info(ev);
    // This runs before the network check, so closing the video ends the claim even while offline.
    if (ev == "HIDDENREWARDED") disarmReward();
    const auto* network = engine().service<NetworkReachability>();
    if (network && !network->reachable()) return;
    if (ev.find(kRewardApproved) == std::string::npos) return;
    const std::vector<std::string> parts = split(ev, '|');
    // "REWARDAPPROVEDINFO|100|Coins" logs "Rewarded 100 Coins". Amount and currency serve the log
    // alone; what is paid doesn't depend on them.
    const std::string amount = parts.size() > 1 ? amountText(parts[1]) : "0";
    const std::string currency = parts.size() > 2 ? parts[2] : "";
    engine().log().info("Rewarded " + amount + " " + currency);
    if (!rewardOwed()) {
        engine().log().info(
            "ApplovinController: a reward for no rewarded video on show; "
            "nothing paid");
        return;
    }
    payReward("ApplovinController");
    if (AppLovinBridge* sdk = bridge()) sdk->loadIncentInterstitial();
}

void ApplovinController::Log(std::string message) {
    engine().log().info(message);
}

WL_REGISTER_CLASS(ApplovinController);

}  // namespace wl
