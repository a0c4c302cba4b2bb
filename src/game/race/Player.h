#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace wl {

class Animator;
class GameObject;
class Registry;

// On the player's boat: runs the race at double speed, finds the AI boat and the race camera,
// moves the race camera between shots by the gap between the boats, and reports a win when
// the boat reaches the finish first.
class Player : public Component {
public:
    GameObject* StartingParticle = nullptr;
    GameObject* RunningParticle = nullptr;
    std::vector<GameObject*> speedParticle;  // 2: on at the launch
    std::vector<GameObject*> sideparticle;   // 2: on 3 game seconds after the launch
    Animator* CameraAnimation = nullptr;
    GameObject* AIBoat = nullptr;  // found by the tag "AIBoat"
    GameObject* Camera = nullptr;  // found by the tag "MainCamera"

    static void describe(Registry& registry);

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

private:
    void switchCamera(float distance);
};

}  // namespace wl
