#include "platform/vehicle/PedalDriver.h"

#include "engine/registry/Registry.h"
#include "platform/vehicle/PedalButton.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

namespace {
bool down(const PedalButton* pedal) {
    return pedal && pedal->pressed;
}
}  // namespace

void PedalDriver::describe(Registry& registry) {
    registry.add<PedalDriver>("PedalDriver")
        .field("gasPedal", &PedalDriver::gasPedal)
        .field("nitroPedal", &PedalDriver::nitroPedal);
}

void PedalDriver::fixedUpdate() {
    if (VehicleController* boat = vehicle())
        boat->controls = {down(gasPedal) ? 1.0f : 0.0f, down(nitroPedal)};
}

}  // namespace wl
