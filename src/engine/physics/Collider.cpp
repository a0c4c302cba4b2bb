/*
 * Turns a box component's local centre and size into world-space corners, and keeps the engine's
 * trigger list in step with the component's enabled state. Enabling adds the collider to the list
 * and disabling takes it out. The corner getters and the overlap test all go through the same
 * bounds calculation.
 */
#include "engine/physics/Collider.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/object/GameObject.h"
#include "engine/physics/TriggerWorld.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

void Collider::describe(Registry& registry) {
    registry.add<Collider>("BoxCollider").WL_FIELD(center).WL_FIELD(size).WL_FIELD(isTrigger);
}

void Body::describe(Registry& registry) {
    registry.add<Body>("Body");
}

void Collider::onEnable() {
    engine().triggers().add(*this);
}
void Collider::onDisable() {
    engine().triggers().remove(*this);
}

static glm::vec3 worldScale(const glm::mat4& m) {
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
            glm::length(glm::vec3(m[2]))};
}

Collider::Bounds Collider::worldBounds() const {
    const glm::mat4 m = gameObject().worldMatrix();
    const glm::vec3 middle(m * glm::vec4(center, 1.0f));
    // The centre goes through the whole matrix and so turns with the object, but the extents take
    // only its scale. A size of 2 under a scale of 3 reaches 3 units each way.
    const glm::vec3 half = 0.5f * size * worldScale(m);
    return {middle - half, middle + half};
}

glm::vec3 Collider::worldMin() const {
    return worldBounds().min;
}

glm::vec3 Collider::worldMax() const {
    return worldBounds().max;
}

bool Collider::overlaps(const Collider& other) const {
    const glm::vec3 aMin = worldMin(), aMax = worldMax();
    const glm::vec3 bMin = other.worldMin(), bMax = other.worldMax();
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y &&
           aMin.z <= bMax.z && aMax.z >= bMin.z;
}

WL_REGISTER_CLASS(Collider);
WL_REGISTER_CLASS(Body);

}  // namespace wl
