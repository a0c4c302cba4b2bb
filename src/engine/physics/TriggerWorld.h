#pragma once

#include <glm/vec3.hpp>
#include <set>
#include <utility>
#include <vector>

namespace wl {

class Collider;
class Component;
class Engine;
class GameObject;

// Finds, once per physics step, which bodies have entered or left which trigger volumes, and
// tells the components of both objects.
class TriggerWorld {
public:
    explicit TriggerWorld(Engine& engine) : engine_(engine) {}

    void add(Collider& collider);
    void remove(Collider& collider);
    void forget(Component& component);
    void step();

private:
    static GameObject* bodyOf(const Collider& collider);
    void notify(GameObject& object, Collider& other, bool entered);

    struct Box {
        Collider* collider;
        glm::vec3 min, max;
        bool movingBody;
    };

    Engine& engine_;
    std::vector<Box> triggerBoxes_, bodyBoxes_;
    std::vector<Collider*> colliders_;
    std::set<std::pair<Collider*, Collider*>> touching_;  // (trigger, body collider)
};

}  // namespace wl
