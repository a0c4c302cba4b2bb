/*
 * Forwards calls on the LeaderBoard component to the engine's LeaderBoardService. Each call finds
 * the service through service() and does nothing when there is none, so callers need no check of
 * their own. The component holds no login state: start() starts the service up, and IsLogin asks
 * it.
 */
#include "game/services/LeaderBoard.h"

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/services/LeaderBoardService.h"

namespace wl {

// The score and achievement posting methods are not registered, so they cannot be called by name
// through this entry.
void LeaderBoard::describe(Registry& registry) {
    registry.add<LeaderBoard>("LeaderBoard")
        .readOnly("IsLogin", &LeaderBoard::IsLogin)
        .op("LogIn", &LeaderBoard::LogIn)
        .op("OnShowLeaderBoardUI", &LeaderBoard::OnShowLeaderBoardUI)
        .op("OnShowAchievementsUI", &LeaderBoard::OnShowAchievementsUI)
        .op("OnLogOut", &LeaderBoard::OnLogOut);
}

// The pointer is not kept, so a service that is provided or removed later is noticed at the next
// call.
LeaderBoardService* LeaderBoard::service() const {
    return engine().service<LeaderBoardService>();
}

void LeaderBoard::start() {
    if (auto* wrapper = service()) wrapper->startUp();
}

void LeaderBoard::LogIn() {
    if (auto* wrapper = service()) wrapper->logIn();
}

// Having no service reads as signed out.
bool LeaderBoard::IsLogin() const {
    const auto* wrapper = service();
    return wrapper && wrapper->isLogin();
}

void LeaderBoard::OnShowLeaderBoardUI() {
    if (auto* wrapper = service()) wrapper->showLeaderboard();
}

void LeaderBoard::OnShowAchievementsUI() {
    if (auto* wrapper = service()) wrapper->showAchievements();
}

void LeaderBoard::OnAddScoreToLeaderBorad(const std::string& LID, int score) {
    if (auto* wrapper = service()) wrapper->postScore(LID, score);
}

void LeaderBoard::AchivementIncrement(const std::string& achiveMentID, int incrementVal) {
    if (auto* wrapper = service()) wrapper->incrementAchievement(achiveMentID, incrementVal);
}

void LeaderBoard::AchivementProgress(const std::string& achiveMentID, float progress) {
    if (auto* wrapper = service()) wrapper->reportAchievementProgress(achiveMentID, progress);
}

void LeaderBoard::OnLogOut() {
    if (auto* wrapper = service()) wrapper->logOut();
}

WL_REGISTER_CLASS(LeaderBoard);

}  // namespace wl
