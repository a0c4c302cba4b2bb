/*
 * Keeps the race's clock and scores on the finish object. start() hands over control and presses
 * the gas, fixedUpdate() then advances clock_, and the trigger turns that clock into a finish time
 * for each boat. Shift presses and the window times use the same inWindow() test, so both follow
 * one definition of a perfect shift.
 */
#include "game/race/track/DragStripReferee.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/race/RaceRules.h"
#include "platform/vehicle/PedalButton.h"
#include "platform/vehicle/PedalDriver.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

namespace {
bool inWindow(const VehicleController& boat) {
    return RaceRules::judgeShift(boat.engineRPM) == RaceRules::ShiftVerdict::Perfect;
}
}  // namespace

void DragStripReferee::describe(Registry& registry) {
    registry.add<DragStripReferee>("DragStripReferee")
        .WL_FIELD(player)
        .WL_FIELD(opponent)
        .WL_FIELD(shiftPresses)
        .WL_FIELD(perfectShifts)
        .WL_FIELD(playerTime)
        .WL_FIELD(opponentTime);
}

void DragStripReferee::start() {
    for (VehicleController* boat : {player, opponent})
        if (boat) boat->controlEnabled = true;
    auto* pedals = player ? player->gameObject().getComponent<PedalDriver>() : nullptr;
    if (pedals && pedals->gasPedal) pedals->gasPedal->pressed = true;
}

void DragStripReferee::fixedUpdate() {
    clock_ += Time::fixedDeltaTime;
    // The player's window times stop at the finish, while clock_ runs on for the opponent.
    if (!player || playerTime >= 0) return;
    if (!inWindow(*player)) return;
    // Gears below 1 count as first, which keeps the index from going negative. If the first time
    // in the window comes in gear 3, the vector grows to three entries, the first two zero.
    const auto gear = static_cast<size_t>(std::max(player->gear, 1));
    if (windowTimes_.size() < gear) windowTimes_.resize(gear, 0.0f);
    windowTimes_[gear - 1] += static_cast<float>(Time::fixedDeltaTime);
}

void DragStripReferee::onTriggerEnter(Collider& other) {
    auto* vehicle = other.gameObject().getComponent<VehicleController>();
    if (!vehicle) return;
    // Only the first entry counts, so a boat that touches the volume again keeps its time.
    if (vehicle == player && playerTime < 0) playerTime = crossingTime(other, *vehicle);
    if (vehicle == opponent && opponentTime < 0) opponentTime = crossingTime(other, *vehicle);
}

// By the time the trigger fires the bow may be past the line, so the time spent on the overshoot
// is taken off. At 180 km/h, or 50 m/s, a bow 0.5 m past the line at clock 20.00 gives 19.99.
float DragStripReferee::crossingTime(Collider& boat, const VehicleController& vehicle) const {
    const auto* line = gameObject().getComponent<Collider>();
    const float metresPerSecond = vehicle.speed / 3.6f;
    // With no forward speed there is nothing to divide by, so the uncorrected clock is used.
    if (!line || metresPerSecond <= 0) return static_cast<float>(clock_);
    const float overshoot = boat.worldMax().z - line->worldMin().z;
    return static_cast<float>(clock_ - overshoot / metresPerSecond);
}

void DragStripReferee::shiftGear() {
    // The count rises before the test, so shiftPresses also includes presses beyond CountedShifts,
    // which can no longer add to perfectShifts.
    if (++shiftPresses > RaceRules::CountedShifts || !player) return;
    if (inWindow(*player)) ++perfectShifts;
}

WL_REGISTER_CLASS(DragStripReferee);

}  // namespace wl
