#pragma once

#include "platform/vehicle/VehicleDriver.h"

namespace wl {

class Registry;

// The AI boat's driver, beside its _AIOpenent: once the race enables the boat's control it
// waits a short random reaction time and then holds the gas fully down for the rest of the
// race (the reaction ends within a physics step, so that step gets the part of full gas that
// is left of it). It never uses nitro. The reaction is drawn from the engine's random source on
// the step the control is first seen on, so a seeded race plays the same every time.
class AIDriver : public VehicleDriver {
public:
    float reactionMin = 0.05f;  // game seconds from control enabled to full gas
    float reactionMax = 0.25f;

    static void describe(Registry& registry);

    void fixedUpdate() override;

private:
    float throttleThisStep(bool controlEnabled);

    bool wasEnabled_ = false;
    double reactionLeft_ = 0;
};

}  // namespace wl
