/*
 * Turns season, engine speed and boat gap into race decisions by the header's thresholds, and
 * keeps no state.
 */
#include "game/race/RaceRules.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace wl {

int RaceRules::aiBoatIndex(bool tutorialRace, int seasonSelected, int aiBoatCount) {
    // With 5 boats, season 3 gives index 2, and season 6 wants 5 but is clamped to 4.
    const int wanted = tutorialRace ? seasonSelected : seasonSelected - 1;
    // std::clamp needs low <= high, so an empty list yields 0, which is no valid index there.
    return std::clamp(wanted, 0, std::max(0, aiBoatCount - 1));
}

RaceRules::ShiftVerdict RaceRules::judgeShift(float rpm) {
    if (rpm < PerfectShiftMinRPM) return ShiftVerdict::Early;
    if (rpm <= PerfectShiftMaxRPM) return ShiftVerdict::Perfect;
    return ShiftVerdict::Late;
}

RaceRules::CameraShot RaceRules::cameraShotFor(float distance) {
    if (distance > CameraSwitchDistance) return CameraShot::Chase;
    if (distance < CameraSwitchDistance) return CameraShot::Alongside;
    return CameraShot::Keep;
}

int RaceRules::drawStartBonus(Random& random) {
    return random.range(StartBonusMin, StartBonusEnd);
}

}  // namespace wl
