#pragma once

#include <string>

#include "engine/object/Component.h"

namespace wl {

class LeaderBoardService;
class Registry;

// `LeaderBoard`: the game-services wrapper as scenes and scripts see it, with no fields. When
// it first runs it sets the client up and signs in; its operations are those of
// LeaderBoardService, found as a service of the engine. Leaderboards and achievements are named
// by their GPGSIds constants.
class LeaderBoard : public Component {
public:
    static void describe(Registry& registry);

    void start() override;

    void LogIn();
    bool IsLogin() const;
    void OnShowLeaderBoardUI();
    void OnShowAchievementsUI();
    void OnAddScoreToLeaderBorad(const std::string& LID, int score);
    void AchivementIncrement(const std::string& achiveMentID, int incrementVal);
    void AchivementProgress(const std::string& achiveMentID, float progress);
    void OnLogOut();

private:
    LeaderBoardService* service() const;
};

}  // namespace wl
