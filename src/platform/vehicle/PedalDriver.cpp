/*
 * Turns two pedal flags into the controls of the boat that VehicleDriver::start found.
 */
#include "platform/vehicle/PedalDriver.h"

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "platform/vehicle/PedalButton.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

namespace {
// A pedal that is not set counts as up.
bool down(const PedalButton* pedal) {
    return pedal && pedal->pressed;
}
}  // namespace

void PedalDriver::describe(Registry& registry) {
    registry.add<PedalDriver>("PedalDriver").WL_FIELD(gasPedal).WL_FIELD(nitroPedal);
}

void PedalDriver::fixedUpdate() {
    // Both controls are replaced on every step, so a value written elsewhere does not last.
    if (VehicleController* boat = vehicle())
        boat->controls = {down(gasPedal) ? 1.0f : 0.0f, down(nitroPedal)};
}

WL_REGISTER_CLASS(PedalDriver);

}  // namespace wl
