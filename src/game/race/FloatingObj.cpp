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

// The game time of the latest physics step at game time NOW. Every buoy asks at the same time in
// a frame, so the last answer is kept.
double physicsStepTimeAt(double now) {
    thread_local double askedAt = std::numeric_limits<double>::quiet_NaN();
    thread_local double answer = 0;
    if (now == askedAt) return answer;
    // Physics steps run for every whole 0.02 s of game time, so the last one ran at game time
    // rounded down to a step (the small margin matches the engine's own).
    const double step = Time::fixedDeltaTime;
    answer = std::floor((now + 1e-9) / step) * step;
    askedAt = now;
    return answer;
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
    return physicsStepTimeAt(engine().time().time);
}

void FloatingObj::update() {
    GameObject& object = gameObject();
    Transform& transform = object.transform;
    const Time& time = object.engine().time();
    // Yaw is the outermost of the object's rotations, so adding to it turns about the vertical.
    transform.rotation.y += degreesPerSecond * static_cast<float>(time.deltaTime);
    const double t = physicsStepTimeAt(time.time);
    tempPos = posOffset;
    tempPos.y += static_cast<float>(bobWave(t, frequency)) * amplitude;
    transform.position = tempPos;
}

WL_REGISTER_CLASS(FloatingObj);

}  // namespace wl
