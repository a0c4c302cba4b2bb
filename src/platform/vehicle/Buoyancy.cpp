/*
 * Places the boat on the water by computing its height and pitch afresh on each physics step, from
 * the water level at bow and stern, a periodic bob and a trim that grows with speed. The results
 * are assigned, not added, so errors do not build up; clock_ is what advances the motion.
 */
#include "platform/vehicle/Buoyancy.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <numbers>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaterHeightSource.h"

namespace wl {

void Buoyancy::describe(Registry& registry) {
    registry.add<Buoyancy>("Buoyancy")
        .WL_FIELD(floatHeight)
        .WL_FIELD(bobAmplitude)
        .WL_FIELD(bobPeriod)
        .WL_FIELD(pitchAmplitude)
        .WL_FIELD(planingTrim)
        .WL_FIELD(hullLength)
        .WL_FIELD(phase);
}

void Buoyancy::start() {
    vehicle_ = gameObject().getComponent<VehicleController>();
    // Runs one step at once, so the boat already sits on the water before its first regular
    // physics step.
    fixedUpdate();
}

void Buoyancy::fixedUpdate() {
    clock_ += Time::fixedDeltaTime;
    // phase counts in whole turns, so 0.25 starts the bob at its crest. A period of zero or less
    // freezes it at phase instead of dividing by zero.
    const double turns = (bobPeriod > 0 ? clock_ / bobPeriod : 0) + phase;
    const float wave = static_cast<float>(std::sin(2 * std::numbers::pi * turns));
    const float swell = static_cast<float>(std::cos(2 * std::numbers::pi * turns));

    const float half = 0.5f * hullLength;
    const WaterUnder water = waterUnder();
    const float bow = water.heightAt(half);
    const float stern = water.heightAt(-half);
    // A bow 1 unit higher than the stern on a hull 4 long gives about 14 degrees.
    const float slope = hullLength > 0 ? glm::degrees(std::atan2(bow - stern, hullLength)) : 0;

    Transform& transform = gameObject().transform;
    transform.position.y = 0.5f * (bow + stern) + floatHeight + bobAmplitude * wave;
    // Positive rotation about x tips the bow (+Z) down, so bow-up is negative.
    transform.rotation.x = -(slope + trimDegrees() + pitchAmplitude * swell);
}

Buoyancy::WaterUnder Buoyancy::waterUnder() const {
    const auto* source = engine().service<WaterHeightSource>();
    // Without a source, heightAt() returns 0 everywhere, which amounts to flat water at height 0.
    if (!source) return {};
    const float yaw = glm::radians(gameObject().transform.rotation.y);
    return {source, gameObject().worldPosition(), glm::vec3(std::sin(yaw), 0, std::cos(yaw))};
}

float Buoyancy::WaterUnder::heightAt(float alongCourse) const {
    return source ? source->waterHeightAt(position + forward * alongCourse) : 0;
}

float Buoyancy::trimDegrees() const {
    if (!vehicle_ || vehicle_->maxSpeed <= 0) return 0;
    // Half of the top speed gives half of planingTrim; the clamp gives a reversing boat no trim.
    return planingTrim * std::clamp(vehicle_->speed / vehicle_->maxSpeed, 0.0f, 1.0f);
}

WL_REGISTER_CLASS(Buoyancy);

}  // namespace wl
