/*
 * Ties an adapter to its named network and passes a reward on only while one is owed, clearing the
 * debt as it is read.
 */
#include "game/ads/AdNetworkAdapter.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "game/ads/OnRewardedComplete.h"
#include "platform/ads/AdNetworks.h"

namespace wl {

void AdNetworkAdapter::onDestroy() {
    // The listener captures this, so it has to go before the component does. A duplicate that
    // never attached skips this and leaves the live adapter's listener in place.
    if (listening_ && network_) network_->setListener({});
    listening_ = false;
}

SimulatedAdNetwork* AdNetworkAdapter::attach(std::string_view name) {
    auto* networks = engine().service<AdNetworks>();
    network_ = networks ? networks->network(name) : nullptr;
    if (!network_) return nullptr;
    network_->setListener([this](const AdEvent& event) {
        engine().guarded(this, "onAdEvent", [&] { onAdEvent(event); });
    });
    listening_ = true;
    return network_;
}

bool AdNetworkAdapter::takeReward() {
    const bool owed = rewardOwed_;
    rewardOwed_ = false;
    return owed;
}

void AdNetworkAdapter::payReward(std::string_view who) {
    if (!takeReward()) {
        engine().log().info(std::string(who) +
                            ": a reward event for no rewarded video on show; nothing paid");
        return;
    }
    OnRewardedComplete::giveReward(engine(), who);
}

}  // namespace wl
