/*
 * Maps a championship or ranking level to a difficulty, and a difficulty to the pay factor, AI
 * speed and labels of a race. Championship speeds come from a fixed table, one per level, while
 * randomSpeed draws from a range set by the difficulty. Nothing is stored here, so the caller
 * keeps the level and writes the results.
 */
#include "game/selection/RaceOffer.h"

#include <array>

#include "engine/core/Random.h"

namespace wl {

namespace {

// Indexed by level, so level 0 gives 195 and level 7 gives 230; a missing entry would silently
// become 0.
constexpr std::array<int, RaceOffer::ChampionshipLevels> kChampionshipSpeeds = {195, 200, 205, 210,
                                                                                215, 220, 225, 230};

struct SpeedRange {
    int min;
    int end;  // excluded
};

constexpr SpeedRange speedRange(RaceOffer::Difficulty difficulty) {
    switch (difficulty) {
        case RaceOffer::Difficulty::Easy:
            return {170, 190};
        case RaceOffer::Difficulty::Medium:
            return {190, 220};
        case RaceOffer::Difficulty::Hard:
            break;
    }
    return {220, 230};
}

}  // namespace

// Levels 0-2 are easy and 3-5 medium; 6 and up are hard, including 8, the completed championship.
RaceOffer::Difficulty RaceOffer::championshipDifficulty(int level) {
    if (level <= 2) return Difficulty::Easy;
    if (level <= 5) return Difficulty::Medium;
    return Difficulty::Hard;
}

std::optional<int> RaceOffer::championshipSpeed(int level) {
    if (level < 0 || level >= ChampionshipLevels) return std::nullopt;
    return kChampionshipSpeeds[static_cast<size_t>(level)];
}

RaceOffer::Difficulty RaceOffer::rankingDifficulty(int level) {
    if (level <= 8) return Difficulty::Easy;
    if (level <= 16) return Difficulty::Medium;
    return Difficulty::Hard;
}

// The enum's order sets the factor: Easy is 0 and pays once, so a base of 3050 on Hard pays 3050 x
// 3 = 9150. Reordering Difficulty would change the payouts.
int RaceOffer::quickRaceReward(int base, Difficulty difficulty) {
    return base * (static_cast<int>(difficulty) + 1);
}

int RaceOffer::randomSpeed(Difficulty difficulty, Random& random) {
    const SpeedRange range = speedRange(difficulty);
    return random.range(range.min, range.end);
}

std::string_view RaceOffer::difficultyKey(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "selection.easy";
        case Difficulty::Medium:
            return "selection.medium";
        case Difficulty::Hard:
            break;
    }
    return "selection.hard";
}

std::string_view RaceOffer::distanceLabel(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "1/2";
        case Difficulty::Medium:
            return "1/3";
        case Difficulty::Hard:
            break;
    }
    return "1/4";
}

}  // namespace wl
