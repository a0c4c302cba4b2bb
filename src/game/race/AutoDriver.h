#pragma once

#include "engine/object/Component.h"
#include "game/race/RaceRules.h"

namespace wl {

class GearShifter;
class PedalDriver;
class Registry;
class VehicleController;

// The built-in driver of --autoplay, the balance tool and the benchmarks, on the player's boat.
// It drives as a player does: once in every gear below the top it presses the race's gear
// shift while the engine is inside the perfect-shift window, and once the last shift has put
// the boat in its top gear it holds the boat's nitro pedal down (the gas is the race's: the
// launch holds it). With `onTime` false it is the poor driver that presses every shift early or
// late instead.
//
// The shift goes to `shifter`, which whoever seats the driver hands it (the race HUD, the test
// track's referee); the nitro pedal is the one of the boat's PedalDriver. The driver decides on
// the physics step, with its timing drawn from the engine's random source, so a seeded race
// plays the same at any frame rate.
class AutoDriver : public Component {
public:
    bool onTime = true;
    // Aim inside the window, clear of its edges: the race reads the engine speed once a frame.
    float aimLowRpm = RaceRules::PerfectShiftMinRPM + 150;
    float aimHighRpm = RaceRules::PerfectShiftMaxRPM - 150;
    float nitroDelayMax = 0.2f;  // game seconds from the last shift to the nitro, at most
    int shiftsMade = 0;
    GearShifter* shifter = nullptr;

    static void describe(Registry& registry);

    void start() override;
    void fixedUpdate() override;

private:
    void shiftWhenDue();
    void nitroWhenDue();
    void planShift();
    void pressShift();
    void holdNitro();
    int lastShiftGear() const;

    VehicleController* vehicle_ = nullptr;
    PedalDriver* pedals_ = nullptr;
    int plannedGear_ = 0;
    float aimRpm_ = 0;
    double nitroWait_ = -1;
    bool nitroPlanned_ = false;
};

}  // namespace wl
