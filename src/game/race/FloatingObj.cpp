#include "game/race/FloatingObj.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

namespace {

// sin(t * pi * frequency). A course has many buoys and few frequencies, and every buoy asks at
// the same physics time in a frame, so the last few answers are kept: a handful of sines a
// frame instead of one a buoy.
double bobWave(double t, float frequency) {
    struct Answer {
        double t = std::numeric_limits<double>::quiet_NaN();
        float frequency = 0;
        double wave = 0;
    };
    thread_local std::array<Answer, 4> recent;
    thread_local size_t next = 0;
    for (const Answer& answer : recent)
        if (answer.t == t && answer.frequency == frequency) return answer.wave;
    const double wave = std::sin(t * std::numbers::pi * frequency);
    recent[next] = {t, frequency, wave};
    next = (next + 1) % recent.size();
    return wave;
}

}  // namespace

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
    tempPos.y += static_cast<float>(bobWave(t, frequency)) * amplitude;
    transform.position = tempPos;
}

WL_REGISTER_CLASS(FloatingObj);

}  // namespace wl
