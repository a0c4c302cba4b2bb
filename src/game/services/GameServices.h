#pragma once

#include <string_view>

namespace wl {

// The game-services posts game code makes: leaderboard scores and incremental achievements,
// named by their game-services constants (their ids are deployment settings). Posts are
// fire-and-forget; one made while the player is signed out is lost, and cash or completion
// flags never depend on it. The app provides one; game code finds it with
// engine.service<GameServices>().
class GameServices {
public:
    static constexpr std::string_view TopScorerLeaderboard = "leaderboard_top_scorer";

    virtual ~GameServices() = default;

    // PostScoreToLeaderboard
    virtual void postScore(std::string_view leaderboard, int score) = 0;
    // PostAchievementIncrement
    virtual void incrementAchievement(std::string_view achievement, int steps) = 0;
    // PostAchievementProgress: PROGRESS in percent (100 unlocks a plain achievement).
    virtual void reportAchievementProgress(std::string_view achievement, float progress) = 0;
    // ShowLeaderboardUI / ShowAchievementsUI: the service's own screens.
    virtual void showLeaderboard() = 0;
    virtual void showAchievements() = 0;
};

}  // namespace wl
