/*
 * Maps the vehicle's engine speed linearly to a pitch and writes it to the AudioSource on the same
 * object at each update.
 */
#include "platform/vehicle/EngineSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

void EngineSound::describe(Registry& registry) {
    registry.add<EngineSound>("EngineSound")
        .WL_FIELD(vehicle)
        .WL_FIELD(idleRpm)
        .WL_FIELD(redlineRpm)
        .WL_FIELD(idlePitch)
        .WL_FIELD(redlinePitch);
}

float EngineSound::pitchFor(float rpm) const {
    // An empty or reversed range would divide by zero or flip the slope. With the default fields,
    // 3750 rpm gives t = 0.5 and a pitch of 1.2.
    if (redlineRpm <= idleRpm) return idlePitch;
    const float t = std::clamp((rpm - idleRpm) / (redlineRpm - idleRpm), 0.0f, 1.0f);
    return idlePitch + t * (redlinePitch - idlePitch);
}

void EngineSound::update() {
    if (!vehicle) return;
    if (auto* source = gameObject().getComponent<AudioSource>())
        source->pitch = pitchFor(vehicle->engineRPM);
}

WL_REGISTER_CLASS(EngineSound);

}  // namespace wl
