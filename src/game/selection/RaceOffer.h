#pragma once

#include <optional>
#include <string_view>

namespace wl {

class Random;

// The race modes' numbers: what a win pays, the difficulty and distance the panel shows, and
// the AI boat's top speed. Seasons are 1 to 5; a championship has levels 0 to 8 (8 complete), a
// ranking 0 to 25 (25 complete). The difficulty and distance are labels only: every race runs
// the same course.
class RaceOffer {
public:
    enum class Difficulty { Easy, Medium, Hard };

    static constexpr int ChampionshipLevels = 8;
    static constexpr int RankingLevels = 25;
    static constexpr int QuickRaceBase = 1525;
    static constexpr int DailyRaceReward = 16875;

    static int championshipReward(int season, int level) { return 7000 * season + 1000 * level; }
    static Difficulty championshipDifficulty(int level);
    // The AI speed of championship LEVEL (0-7); none for a complete championship.
    static std::optional<int> championshipSpeed(int level);

    static int rankingReward(int season, int level) { return 400 * level + 100 * season + 750; }
    static Difficulty rankingDifficulty(int level);
    // The ranking bar's fill: level / 25.
    static float rankingFill(int level) { return static_cast<float>(level) * 4 / 100; }

    // A quick race's win reward for button I at DIFFICULTY: base 1525 x i, times 1, 2 or 3.
    static int quickRaceBase(int button) { return QuickRaceBase * button; }
    static int quickRaceReward(int base, Difficulty difficulty);

    // A random AI speed for ranking and quick races: 170-189 easy, 190-219 medium, 220-229 hard.
    static int randomSpeed(Difficulty difficulty, Random& random);

    // The localisation key of the difficulty's label ("selection.easy", ...).
    static std::string_view difficultyKey(Difficulty difficulty);
    // The distance label: "1/2" easy, "1/3" medium, "1/4" hard.
    static std::string_view distanceLabel(Difficulty difficulty);
};

}  // namespace wl
