#pragma once

#include "engine/object/Component.h"

namespace wl {

class AudioSource;
class Registry;
class VehicleController;

// Makes the engine drone on this object follow a boat's engine speed: the audio source's pitch
// runs from idlePitch at idle to redlinePitch at redlineRpm.
class EngineSound : public Component {
public:
    VehicleController* vehicle = nullptr;
    float idleRpm = 1000;
    float redlineRpm = 6500;
    float idlePitch = 0.6f;
    float redlinePitch = 1.8f;

    static void describe(Registry& registry);

    void update() override;
    // The pitch for RPM, clamped to the idle..redline range.
    float pitchFor(float rpm) const;
};

}  // namespace wl
