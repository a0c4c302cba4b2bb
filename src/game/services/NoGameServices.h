#pragma once

#include "game/services/GameServices.h"

namespace wl {

// The game services while the game has no game-services client yet: every post is dropped, as
// the service drops posts made while signed out. Replaced by the real wrapper.
class NoGameServices : public GameServices {
public:
    void postScore(std::string_view, int) override {}
    void incrementAchievement(std::string_view, int) override {}
    void reportAchievementProgress(std::string_view, float) override {}
    void showLeaderboard() override {}
    void showAchievements() override {}
};

}  // namespace wl
