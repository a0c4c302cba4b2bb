/*
 * Advances the boat one fixed step at a time. Each step turns the controls into thrust, moves the
 * boat, picks a gear for the new velocity and derives the engine speed from both. That engine
 * speed feeds the torque curve on the next step, which closes the loop. The working state is
 * velocity_ in m/s; `speed` is its km/h copy, so writing to it does not move the boat.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

namespace {

constexpr float kStep = static_cast<float>(Time::fixedDeltaTime);
constexpr float kKmhPerMetrePerSecond = 3.6f;

}  // namespace

void VehicleController::describe(Registry& registry) {
    registry.add<VehicleController>("VehicleController")
        .WL_FIELD(engineTorque)
        .WL_FIELD(maxSpeed)
        .WL_FIELD(controlEnabled)
        .WL_FIELD(engineRPM)
        .WL_FIELD(nitroAmount)
        .WL_FIELD(speed)
        .WL_FIELD(gear)
        .WL_FIELD(mass)
        .WL_FIELD(thrustPerTorque)
        .WL_FIELD(dragCoefficient)
        .WL_FIELD(coastDrag)
        .WL_FIELD(gearRatios)
        .WL_FIELD(idleRpm)
        .WL_FIELD(launchRpm)
        .WL_FIELD(topGearRpm)
        .WL_FIELD(shiftUpRpm)
        .WL_FIELD(shiftDownRpm)
        .WL_FIELD(nitroThrust)
        .WL_FIELD(nitroDrain);
}

float VehicleController::torqueFactor(float rpm) {
    // The two pieces meet at 1.0 at 5000 rpm. The factor is 0.8 at standstill, 0.3 at 6000 rpm,
    // and stays at 0.25 from about 6071 rpm up.
    if (rpm < 5000) return 0.8f + 0.2f * std::max(rpm, 0.0f) / 5000;
    return std::max(0.25f, 1 - 0.7f * (rpm - 5000) / 1000);
}

void VehicleController::start() {
    if (gearRatios.empty()) gearRatios = {1.0f};
    // gear - 1 indexes gearRatios, so the gear must lie within the list before any engine speed is
    // computed.
    gear = std::clamp(gear, 1, static_cast<int>(gearRatios.size()));
    engineRPM = engineSpeedInGear(gear, velocity_, false);
}

void VehicleController::fixedUpdate() {
    if (gearRatios.empty()) return;
    const float gas = throttleAmount();
    const bool throttle = gas > 0;
    const bool nitro = nitroRequested();
    nitroFiring_ = nitro;
    // Thrust is taken before the drain, so the step that empties the bottle still gets the full
    // nitro thrust.
    const float force = thrust(gas, nitro);
    if (nitro) nitroAmount = std::max(0.0f, nitroAmount - nitroDrain * kStep);
    if (throttle) throttleTime_ += Time::fixedDeltaTime;
    advance(force, throttle);
    changeGear(throttle);
    engineRPM = engineSpeedInGear(gear, velocity_, throttle);
    speed = velocity_ * kKmhPerMetrePerSecond;
}

float VehicleController::throttleAmount() const {
    return controlEnabled ? std::clamp(controls.throttle, 0.0f, 1.0f) : 0.0f;
}

bool VehicleController::nitroRequested() const {
    return controlEnabled && nitroAmount > 0 && controls.nitro;
}

float VehicleController::engineSpeedInGear(int gearNumber, float metresPerSecond,
                                           bool throttle) const {
    const float floor = gearNumber == 1 && throttle ? launchRpm : idleRpm;
    const float cap = maxSpeed / kKmhPerMetrePerSecond;
    if (cap <= 0) return floor;
    const float ratio = gearRatios[gearNumber - 1] / gearRatios.back();
    // Dividing by the last ratio makes the top gear reach topGearRpm at maxSpeed. With the
    // defaults, 120 km/h is half the cap: second gear gives 0.5 * 2.0 * 6000 = 6000 rpm, third
    // 4800.
    return std::max(floor, metresPerSecond / cap * ratio * topGearRpm);
}

// Both loops can pass several gears in one step. At 70 km/h with the defaults, third gear turns at
// 2800 rpm, below shiftDownRpm, and second would turn at 3500, so the box drops to second and
// stops there.
void VehicleController::changeGear(bool throttle) {
    const int top = static_cast<int>(gearRatios.size());
    while (gear < top && engineSpeedInGear(gear, velocity_, throttle) >= shiftUpRpm) ++gear;
    // Off the gas the boat slows; change down while the lower gear would not rev past the change.
    while (gear > 1 && engineSpeedInGear(gear, velocity_, throttle) < shiftDownRpm &&
           engineSpeedInGear(gear - 1, velocity_, throttle) < shiftUpRpm)
        --gear;
}

float VehicleController::thrust(float throttle, bool nitro) const {
    float force = throttle * engineTorque * torqueFactor(engineRPM) * thrustPerTorque;
    if (nitro) force += nitroThrust;
    return force;
}

void VehicleController::advance(float force, bool throttle) {
    float resistance = dragCoefficient * velocity_ * velocity_;
    if (!throttle && velocity_ > 0) resistance += coastDrag;
    const float acceleration = (force - resistance) / std::max(mass, 1.0f);
    const float cap = std::max(0.0f, maxSpeed / kKmhPerMetrePerSecond);
    // The lower bound keeps drag from pushing the boat backwards once it has stopped.
    velocity_ = std::clamp(velocity_ + acceleration * kStep, 0.0f, cap);
    moveAlongCourse(velocity_ * kStep);
}

void VehicleController::moveAlongCourse(float metres) {
    distance_ += metres;
    // Yaw 0 heads along +Z and yaw 90 along +X.
    const float yaw = glm::radians(gameObject().transform.rotation.y);
    gameObject().transform.position += glm::vec3(std::sin(yaw), 0, std::cos(yaw)) * metres;
}

WL_REGISTER_CLASS(VehicleController);

}  // namespace wl
