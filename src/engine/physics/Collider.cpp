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

glm::vec3 Collider::worldMin() const {
    const glm::mat4 m = gameObject().worldMatrix();
    return glm::vec3(m * glm::vec4(center, 1.0f)) - 0.5f * size * worldScale(m);
}

glm::vec3 Collider::worldMax() const {
    const glm::mat4 m = gameObject().worldMatrix();
    return glm::vec3(m * glm::vec4(center, 1.0f)) + 0.5f * size * worldScale(m);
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
