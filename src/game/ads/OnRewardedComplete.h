#pragma once

#include "engine/object/Component.h"

namespace wl {

class Engine;
class Registry;

// `OnRewardedComplete`: pays the reward that a completed rewarded video earned. The menu writes
// which reward is wanted ("RewardID") and the ad controller marks it pending ("FreeCash" 1);
// whichever network reports a completed video calls GiveReward, which pays the pending reward
// once and clears the flag. A completed video with nothing pending pays nothing.
class OnRewardedComplete : public Component {
public:
    static constexpr int kFreeCash = 2000;
    static constexpr int kFreeFuel = 3;

    static void describe(Registry& registry);
    static OnRewardedComplete* instance(const Engine& engine);
    // GiveReward of the live dispatcher; without one the reward stays pending (logged).
    static void giveReward(Engine& engine, std::string_view network);

    void awake() override;

    void GiveReward();
};

}  // namespace wl
