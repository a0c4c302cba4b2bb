#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "game/race/GearShifter.h"

namespace wl {

class Collider;
class Registry;
class VehicleController;

// Runs a bare race between two boats on the test track (the DragStrip scene): it sits on the
// finish volume, launches both boats on the first physics step (control on, the gas pedal of
// the player's PedalDriver down), judges the gear-shift presses by the race's rules and takes
// each boat's finish time as its bow crosses the near face of the volume, to a fraction of a
// step.
class DragStripReferee : public Component, public GearShifter {
public:
    VehicleController* player = nullptr;
    VehicleController* opponent = nullptr;
    int shiftPresses = 0;
    int perfectShifts = 0;
    float playerTime = -1;  // game seconds from the launch; -1 until the boat finishes
    float opponentTime = -1;

    static void describe(Registry& registry);

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;

    // The race's gear-shift press: only the race's counted shifts are judged.
    void shiftGear() override;
    bool finished() const { return playerTime >= 0 && opponentTime >= 0; }
    // Game seconds the player's engine spent inside the perfect-shift window, by gear - 1.
    const std::vector<float>& windowTimes() const { return windowTimes_; }

private:
    float crossingTime(Collider& boat, const VehicleController& vehicle) const;

    double clock_ = 0;
    std::vector<float> windowTimes_;
};

}  // namespace wl
