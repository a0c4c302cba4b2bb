#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace wl {

class Registry;
class VehicleController;
class WaterHeightSource;

// Keeps a boat on the water: on every physics step its height follows the water under it plus
// a gentle bob, and its pitch follows the slope of the water between bow and stern, a bob of
// its own and a bow-up trim that grows with speed. The water height comes from the
// WaterHeightSource service; without one the water is at height 0. Everything is a function of
// the boat's own physics-step clock, so the bob is the same at any frame rate, and only height
// and pitch change: the boat's course and speed are left to the VehicleController.
class Buoyancy : public Component {
public:
    float floatHeight = 0.3f;     // hull origin above the water at rest
    float bobAmplitude = 0.08f;   // metres
    float bobPeriod = 1.6f;       // game seconds
    float pitchAmplitude = 1.2f;  // degrees
    float planingTrim = 4.0f;     // degrees of bow-up at the boat's top speed
    float hullLength = 6.5f;      // metres between the points where the water is sampled
    float phase = 0;              // 0..1 of a bob period, so that two boats bob apart

    static void describe(Registry& registry);

    void start() override;
    void fixedUpdate() override;

    double clock() const { return clock_; }

private:
    // The water along the boat's course, from the boat's place at this step.
    struct WaterUnder {
        const WaterHeightSource* source = nullptr;
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f};
        float heightAt(float alongCourse) const;
    };
    WaterUnder waterUnder() const;
    float trimDegrees() const;

    VehicleController* vehicle_ = nullptr;
    double clock_ = 0;
};

}  // namespace wl
