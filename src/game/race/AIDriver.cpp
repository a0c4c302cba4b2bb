/*
 * Drives the AI boat by writing its controls on each physics step. The reaction time left and the
 * last seen enabled state carry over between steps, so the throttle has to be worked out exactly
 * once a step.
 */
#include "game/race/AIDriver.h"

#include <algorithm>

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

void AIDriver::describe(Registry& registry) {
    registry.add<AIDriver>("AIDriver").WL_FIELD(reactionMin).WL_FIELD(reactionMax);
}

void AIDriver::fixedUpdate() {
    VehicleController* boat = vehicle();
    if (!boat) return;
    boat->controls = {throttleThisStep(boat->controlEnabled), false};
}

float AIDriver::throttleThisStep(bool controlEnabled) {
    const bool justEnabled = controlEnabled && !wasEnabled_;
    wasEnabled_ = controlEnabled;
    if (!controlEnabled) return 0;
    // An empty or reversed range uses reactionMin, held at zero or above.
    if (justEnabled)
        reactionLeft_ = reactionMax > reactionMin
                            ? engine().random().range(reactionMin, reactionMax)
                            : std::max(reactionMin, 0.0f);
    // With 0.02 s steps and 0.05 s left, the throttle goes 0, 0, 0.5, then 1.
    const double waited = std::min(reactionLeft_, Time::fixedDeltaTime);
    reactionLeft_ -= waited;
    return static_cast<float>(1 - waited / Time::fixedDeltaTime);
}

WL_REGISTER_CLASS(AIDriver);

}  // namespace wl
