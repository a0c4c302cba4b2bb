#include "game/race/AutoDriver.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/race/GearShifter.h"
#include "platform/vehicle/PedalButton.h"
#include "platform/vehicle/PedalDriver.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

namespace {
// Where the poor driver presses: well before the window, or after it but before the change.
constexpr float kEarlyLowRpm = RaceRules::PerfectShiftMinRPM - 600;
constexpr float kEarlyHighRpm = RaceRules::PerfectShiftMinRPM - 100;
constexpr float kLateLowRpm = RaceRules::PerfectShiftMaxRPM + 30;
constexpr float kLateHighRpm = RaceRules::PerfectShiftMaxRPM + 150;
}  // namespace

void AutoDriver::describe(Registry& registry) {
    registry.add<AutoDriver>("AutoDriver")
        .WL_FIELD(onTime)
        .WL_FIELD(aimLowRpm)
        .WL_FIELD(aimHighRpm)
        .WL_FIELD(nitroDelayMax)
        .WL_FIELD(shiftsMade);
}

void AutoDriver::start() {
    vehicle_ = gameObject().getComponent<VehicleController>();
    pedals_ = gameObject().getComponent<PedalDriver>();
}

void AutoDriver::fixedUpdate() {
    if (!vehicle_ || !vehicle_->controlEnabled) return;
    shiftWhenDue();
    nitroWhenDue();
}

void AutoDriver::shiftWhenDue() {
    if (shiftsMade >= lastShiftGear()) return;
    const int gear = vehicle_->gear;
    if (gear > shiftsMade + 1) {
        // The gearbox changed before the press came: press now, late.
        pressShift();
    } else if (gear == shiftsMade + 1) {
        if (plannedGear_ != gear) planShift();
        if (vehicle_->engineRPM >= aimRpm_) pressShift();
    }
}

// The nitro waits for the gearbox's own last change, so that early or late presses do not move
// it: they change the pay, not the race.
void AutoDriver::nitroWhenDue() {
    if (!nitroPlanned_ && shiftsMade == lastShiftGear() && vehicle_->gear > lastShiftGear()) {
        nitroPlanned_ = true;
        nitroWait_ = nitroDelayMax > 0 ? engine().random().range(0.0f, nitroDelayMax) : 0;
    }
    if (nitroWait_ < 0) return;
    nitroWait_ -= Time::fixedDeltaTime;
    if (nitroWait_ < 1e-9) holdNitro();
}

int AutoDriver::lastShiftGear() const {
    return static_cast<int>(vehicle_->gearRatios.size()) - 1;
}

void AutoDriver::planShift() {
    plannedGear_ = vehicle_->gear;
    Random& random = engine().random();
    if (onTime)
        aimRpm_ = random.range(aimLowRpm, aimHighRpm);
    else if (random.range(0, 2) == 0)
        aimRpm_ = random.range(kEarlyLowRpm, kEarlyHighRpm);
    else
        aimRpm_ = random.range(kLateLowRpm, kLateHighRpm);
}

void AutoDriver::pressShift() {
    ++shiftsMade;
    if (shifter) shifter->shiftGear();
}

void AutoDriver::holdNitro() {
    if (pedals_ && pedals_->nitroPedal) pedals_->nitroPedal->pressed = true;
}

WL_REGISTER_CLASS(AutoDriver);

}  // namespace wl
