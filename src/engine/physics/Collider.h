#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace wl {

class Registry;

// An axis-aligned box around the object's position (rotation is not applied). A trigger box
// reports bodies that enter and leave it; a solid box takes part as a body when its object, or
// an ancestor, carries a Body.
class Collider : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool isTrigger = false;

    static void describe(Registry& registry);

    void onEnable() override;
    void onDisable() override;

    struct Bounds {
        glm::vec3 min, max;
    };
    // Both corners from one world matrix (a physics step asks for both of every box).
    Bounds worldBounds() const;
    glm::vec3 worldMin() const;
    glm::vec3 worldMax() const;
    bool overlaps(const Collider& other) const;
};

// Marks an object as a moving body whose colliders enter trigger volumes.
class Body final : public Component {
public:
    static void describe(Registry& registry);
};

}  // namespace wl
