#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace wl {

class Registry;

// A buoy or float that spins about the vertical axis and bobs around its rest height.
class FloatingObj : public Component {
public:
    float degreesPerSecond = 15;
    float amplitude = 0.5f;
    float frequency = 1;
    glm::vec3 posOffset{0.0f};
    glm::vec3 tempPos{0.0f};

    static void describe(Registry& registry);

    void start() override;
    void update() override;

    // The time of the latest physics step, in game seconds: the bob follows the physics clock
    // so that it lines up with the boats' buoyancy.
    double latestPhysicsStepTime() const;
};

}  // namespace wl
