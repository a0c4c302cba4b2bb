#include "platform/vehicle/VehicleDriver.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

void VehicleDriver::start() {
    vehicle_ = gameObject().getComponent<VehicleController>();
    const std::string where = " (on " + gameObject().path() + ")";
    if (!vehicle_) {
        engine().log().error(className() + ": no VehicleController to drive" + where);
        return;
    }
    const auto& components = gameObject().components();
    const auto driver = std::find(components.begin(), components.end(), this);
    const auto controller = std::find(components.begin(), components.end(), vehicle_);
    if (controller < driver)
        engine().log().error(className() +
                             ": comes after the VehicleController, so the boat answers a step "
                             "late" +
                             where);
}

}  // namespace wl
