#include "game/race/FloatingObj.h"

#include <cmath>
#include <numbers>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

void FloatingObj::describe(Registry& registry) {
    registry.add<FloatingObj>("FloatingObj")
        .WL_FIELD(degreesPerSecond)
        .WL_FIELD(amplitude)
        .WL_FIELD(frequency)
        .WL_FIELD(posOffset)
        .WL_FIELD(tempPos);
}

void FloatingObj::start() {
    posOffset = gameObject().transform.position;
}

double FloatingObj::latestPhysicsStepTime() const {
    // Physics steps run for every whole 0.02 s of game time, so the last one ran at game time
    // rounded down to a step (the small margin matches the engine's own).
    const double step = Time::fixedDeltaTime;
    return std::floor((engine().time().time + 1e-9) / step) * step;
}

void FloatingObj::update() {
    Transform& transform = gameObject().transform;
    // Yaw is the outermost of the object's rotations, so adding to it turns about the vertical.
    transform.rotation.y += degreesPerSecond * static_cast<float>(engine().time().deltaTime);
    const double t = latestPhysicsStepTime();
    tempPos = posOffset;
    tempPos.y += static_cast<float>(std::sin(t * std::numbers::pi * frequency)) * amplitude;
    transform.position = tempPos;
}

WL_REGISTER_CLASS(FloatingObj);

}  // namespace wl
