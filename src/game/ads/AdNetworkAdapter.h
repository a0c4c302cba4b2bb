#pragma once

#include <string_view>

#include "engine/object/Component.h"

namespace wl {

class SimulatedAdNetwork;
struct AdEvent;

// What the four network adapters share: the network they talk to (found among the device's
// AdNetworks by name), its events delivered to onAdEvent while this adapter is the live one,
// and the rule that a completed rewarded video pays once: a reward is owed only from a show of
// this adapter's rewarded video until its first reward event, so a repeated event, or one for
// a video this adapter never showed, pays nothing.
class AdNetworkAdapter : public Component {
public:
    void onDestroy() override;

protected:
    // Listens to NETWORK (when the device has it) for onAdEvent; null when it has none.
    SimulatedAdNetwork* attach(std::string_view network);
    SimulatedAdNetwork* network() const { return network_; }
    virtual void onAdEvent(const AdEvent&) {}

    void armReward() { rewardOwed_ = true; }
    bool rewardOwed() const { return rewardOwed_; }
    // True once per armed show: the event that pays.
    bool takeReward();
    // The ad closed: a reward not paid by now is not owed any more.
    void disarmReward() { rewardOwed_ = false; }
    // GiveReward of the reward dispatcher, when a reward is owed; else one log line.
    void payReward(std::string_view who);

    bool isInstance_ = false;

private:
    SimulatedAdNetwork* network_ = nullptr;
    bool listening_ = false;
    bool rewardOwed_ = false;
};

}  // namespace wl
