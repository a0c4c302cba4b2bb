/*
 * Adds seven platform classes to the global registry, once however often the function is called.
 */
#include "platform/PlatformClasses.h"

#include <mutex>

#include "engine/registry/Registry.h"
#include "platform/calendar/DailyRewardCalendarPanel.h"
#include "platform/i18n/LocalizedText.h"
#include "platform/vehicle/Buoyancy.h"
#include "platform/vehicle/EngineSound.h"
#include "platform/vehicle/PedalButton.h"
#include "platform/vehicle/PedalDriver.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

void registerPlatformClasses() {
    static std::once_flag once;
    // Later calls return at once, and a call on another thread waits until the first has finished.
    // If a describe throws, the flag stays unset and the next call runs the list again.
    std::call_once(once, [] {
        Registry& registry = Registry::global();
        PedalButton::describe(registry);
        PedalDriver::describe(registry);
        VehicleController::describe(registry);
        EngineSound::describe(registry);
        Buoyancy::describe(registry);
        LocalizedText::describe(registry);
        DailyRewardCalendarPanel::describe(registry);
    });
}

}  // namespace wl
