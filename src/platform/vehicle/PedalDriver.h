#pragma once

#include "platform/vehicle/VehicleDriver.h"

namespace wl {

class PedalButton;
class Registry;

// Drives a boat from its on-screen pedals: full gas while the gas pedal is pressed, nitro while
// the nitro pedal is. Whoever presses the pedals (the player's touch, the desktop keys, the
// race's launch, the autoplay driver) drives the boat through them.
class PedalDriver : public VehicleDriver {
public:
    PedalButton* gasPedal = nullptr;
    PedalButton* nitroPedal = nullptr;

    static void describe(Registry& registry);

    void fixedUpdate() override;
};

}  // namespace wl
