#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/services/GameServices.h"
#include "platform/services/PlayGamesClient.h"

namespace wl {

class Log;
class PreferenceStore;
class Settings;

// The work behind `LeaderBoard`, the game's wrapper around the game-services client: it signs
// the player in, opens the leaderboard and achievements screens and posts scores and
// achievement steps. It keeps no state of its own: only the client knows whether the player is
// signed in, and it is asked each time. Posts made while signed out are dropped without a word
// (nothing is queued, no sign-in is started); opening a screen while signed out starts a
// sign-in instead. Leaderboards and achievements are named by their GPGSIds constants; a
// constant whose id has no setting is reported once (one error line) and nothing is posted.
// The client answers on the main thread in a later frame; the log lines come with the answers.
class LeaderBoardService : public GameServices {
public:
    LeaderBoardService(PlayGamesClient& client, const Settings& settings, PreferenceStore& profile,
                       Log& log);

    // Configures, initialises and activates the client, then signs in. Once per run.
    void startUp();
    // LogIn: "Login Sucess " or "Login failed " when the answer comes; the profile is saved.
    void logIn();
    bool isLogin() const { return client_.isAuthenticated(); }
    // OnLogOut: signs out and writes "wasUserLogin" = 0.
    void logOut();

    void showLeaderboard() override;
    void showAchievements() override;
    // The log line of the answer: "Update Score Success " or "Update Score Fail " and the score.
    void postScore(std::string_view leaderboard, int score) override;
    void incrementAchievement(std::string_view achievement, int steps) override;
    void reportAchievementProgress(std::string_view achievement, float progress) override;

private:
    // The client's id for CONSTANT, or "" (after one error line per constant) when none is set.
    std::string idFor(std::string_view constant);
    void saveProfile();

    PlayGamesClient& client_;
    const Settings& settings_;
    PreferenceStore& profile_;
    Log& log_;
    std::set<std::string, std::less<>> reportedMissingIds_;
    // Made once and handed to every request of their kind.
    PlayGamesClient::Completion signedIn_;
    PlayGamesClient::Completion progressDone_;
    PlayGamesClient::Completion incrementDone_;
};

}  // namespace wl
