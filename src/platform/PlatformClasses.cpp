#include "platform/PlatformClasses.h"

#include <mutex>

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "platform/vehicle/Buoyancy.h"
#include "platform/vehicle/EngineSound.h"
#include "platform/vehicle/PedalButton.h"
#include "platform/vehicle/PedalDriver.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

void registerPlatformClasses() {
    registerClasses();
    // Still to convert to WL_REGISTER_CLASS in their own files (they are being rewritten):
    // the vehicle classes.
    static std::once_flag once;
    std::call_once(once, [] {
        Registry& registry = Registry::global();
        PedalButton::describe(registry);
        PedalDriver::describe(registry);
        VehicleController::describe(registry);
        EngineSound::describe(registry);
        Buoyancy::describe(registry);
    });
}

}  // namespace wl
