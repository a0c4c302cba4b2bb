#pragma once

#include <string>

#include "engine/object/Component.h"

namespace wl {

class Button;
class Registry;
class VehicleController;

// The built-in driver of --autoplay, on the player's boat. Once in every gear below the top it
// presses the race's gear-shift control while the engine is inside the perfect-shift window
// (5500-6000 rpm), and once the last shift has put the boat in its top gear it holds the nitro
// pedal down. With `onTime` false it is the poor driver that presses every shift early or late
// instead.
//
// The gear-shift control is `shiftButton` when set (clicked like a player would), otherwise
// the operation `shiftOperation` of the single live component of class `shiftClass`. The
// driver decides on the physics step, with its timing drawn from the engine's random source, so
// a seeded race plays the same at any frame rate.
class AutoDriver : public Component {
public:
    bool onTime = true;
    Button* shiftButton = nullptr;
    std::string shiftClass = "_UIManager";
    std::string shiftOperation = "GearShiftingBtn";
    // Aim inside the window, clear of its edges: the race reads the engine speed once a frame.
    float aimLowRpm = 5650;
    float aimHighRpm = 5850;
    float nitroDelayMax = 0.2f;  // game seconds from the last shift to the nitro, at most
    int shiftsMade = 0;

    static void describe(Registry& registry);

    void start() override;
    void fixedUpdate() override;

    VehicleController* vehicle() const { return vehicle_; }

private:
    void shiftWhenDue();
    void nitroWhenDue();
    void planShift();
    void pressShift();
    void holdNitro();
    int lastShiftGear() const;

    VehicleController* vehicle_ = nullptr;
    int plannedGear_ = 0;
    float aimRpm_ = 0;
    double nitroWait_ = -1;
    bool nitroPlanned_ = false;
};

}  // namespace wl
