#pragma once

#include "engine/object/Component.h"

namespace wl {

class ParticleSystem;
class Registry;

// Ramps a spray's emission up from nothing: one particle a second more every
// invokerepeatspeed game seconds, until the rate has passed Actualturnoverrate.
class Particleturnoverrating : public Component {
public:
    float Actualturnoverrate = 0;
    float turnoverrate = 0;
    float invokerepeatspeed = 0.1f;
    ParticleSystem* Currentparticle = nullptr;

    static void describe(Registry& registry);

    void start() override;
    // One step of the ramp; the last one ends the repetition.
    void waittoincrease();
};

}  // namespace wl
