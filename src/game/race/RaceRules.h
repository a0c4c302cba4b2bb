#pragma once

namespace wl {

class Random;

// The numbers of a race, each defined here and nowhere else: its speed and clock, engine tuning
// from the profile, the perfect-shift window and the shifts it judges, the payout terms and the
// distance at which the race camera changes shot.
class RaceRules {
public:
    // The race runs at twice real speed (the game-speed factor while racing), so every delay of
    // the race is in game seconds; the race clock shows game time x RaceClockFactor, the real
    // seconds of the race.
    static constexpr float RaceTimeScale = 2;
    static constexpr float RaceClockFactor = 0.5f;

    static constexpr int TorquePerUpgrade = 30;
    static constexpr int SeasonTorquePenalty = 480;
    static constexpr float TutorialAIMaxSpeed = 150;

    static constexpr float PerfectShiftMinRPM = 5500;
    static constexpr float PerfectShiftMaxRPM = 6000;
    static constexpr int CountedShifts = 4;  // later presses of a race do nothing at all
    static constexpr int PerfectShiftBonus = 50;
    static constexpr int StartBonusMin = 30;
    static constexpr int StartBonusEnd = 60;  // excluded: the bonus is 30 to 59

    static constexpr float CameraSwitchDistance = 34;

    enum class ShiftVerdict { Early = 0, Perfect = 1, Late = 2 };  // = the caption index
    enum class CameraShot { Chase, Alongside, Keep };

    // Torque added for the owned upgrade counts of a boat (the sum of its four categories).
    static constexpr int upgradeTorqueBonus(int ownedCountSum) {
        return TorquePerUpgrade * ownedCountSum;
    }
    // A boat raced in a season above its own loses the same torque whatever the gap.
    static constexpr bool seasonPenaltyApplies(int boatSeason, int selectedSeason) {
        return boatSeason < selectedSeason;
    }
    // Which of the AI boats races: the season's own, the first in the tutorial race (whose
    // selected season is normally 0). A season without a boat of its own (6, once every
    // championship is won) takes the last one; one below the first takes the first.
    static int aiBoatIndex(bool tutorialRace, int seasonSelected, int aiBoatCount);

    static ShiftVerdict judgeShift(float rpm);
    static CameraShot cameraShotFor(float distance);

    static int shiftBonus(int perfectShifts) { return PerfectShiftBonus * perfectShifts; }
    static int drawStartBonus(Random& random);
};

}  // namespace wl
