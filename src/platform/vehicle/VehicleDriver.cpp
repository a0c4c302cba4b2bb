/*
 * Finds the controller on the driver's own object at start and checks that the driver is listed
 * before it. Problems are only logged, and the driver keeps running.
 */
#include "platform/vehicle/VehicleDriver.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

void VehicleDriver::start() {
    vehicle_ = gameObject().getComponent<VehicleController>();
    // vehicle_ stays null here, so subclasses must check vehicle() before using it.
    if (!vehicle_) {
        report("no VehicleController to drive");
        return;
    }
    const auto& components = gameObject().components();
    const auto driver = std::find(components.begin(), components.end(), this);
    const auto controller = std::find(components.begin(), components.end(), vehicle_);
    // Both iterators point into the same list, so the smaller one is the earlier component.
    if (controller < driver)
        report("comes after the VehicleController, so the boat answers a step late");
}

void VehicleDriver::report(const std::string& problem) const {
    engine().log().error(className() + ": " + problem + " (on " + gameObject().path() + ")");
}

}  // namespace wl
