#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace wl {

class GameObject;
class Image;
class Registry;
class Text;

// `GameServicesOverlay`: the game-services client's own screens, drawn over the game while the
// client shows one (PlayGamesClient::screenOnShow): the leaderboard screen with the player's
// best score and rank, and the achievements screen with one row per achievement, its progress
// bar, its steps and whether it is unlocked. Row i shows the achievement named achievements[i]
// of the account. Close (its button, or the back key, which the screen takes before the game
// sees it) puts the game back in front.
class GameServicesOverlay : public Component {
public:
    GameObject* leaderboardScreen = nullptr;
    GameObject* achievementsScreen = nullptr;
    Text* leaderboardTitle = nullptr;
    Text* bestScoreTxt = nullptr;
    Text* rankTxt = nullptr;
    std::vector<std::string> achievements;
    std::vector<Image*> progressBars;
    std::vector<Text*> stepsTxt;
    std::vector<Text*> stateTxt;

    static void describe(Registry& registry);

    void awake() override;
    void update() override;
    void Close();

private:
    void showLeaderboard();
    void showAchievements();
    void showAchievement(size_t row);
};

}  // namespace wl
