#pragma once

namespace wl {

// What whoever drives a boat asks of it on a physics step: how far the gas is down and whether
// the nitro is pressed. The vehicle acts on it only while its control is enabled, and on the
// nitro only while the bottle has some left.
struct VehicleControls {
    float throttle = 0;  // 0 to 1
    bool nitro = false;
};

}  // namespace wl
