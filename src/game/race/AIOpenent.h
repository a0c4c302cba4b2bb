#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace wl {

class GameObject;
class Registry;

// On each AI boat: wears one of five hull paints at random and reports the player's loss when
// it reaches the finish first.
class AIOpenent : public Component {
public:
    GameObject* StartingParticle = nullptr;  // start-line spray, off at the launch
    GameObject* RunningParticle = nullptr;
    std::vector<GameObject*> speedParticle;  // 2
    std::vector<GameObject*> sideparticle;   // 2
    std::vector<GameObject*> BoatSkin;       // 5, all inactive in the scene

    static void describe(Registry& registry);

    void start() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace wl
