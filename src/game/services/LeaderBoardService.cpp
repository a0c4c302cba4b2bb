/*
 * Turns the game's requests into calls on the game-services client. startUp configures the client
 * and ends in logIn; from then on a post passes the same gates in turn: signed in, id found by
 * idFor, client activated, report sent. The client answers through callbacks that hold a pointer
 * to this object, so it has to outlive any answer still pending.
 */
#include "game/services/LeaderBoardService.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/profile/ProfileKeys.h"
#include "game/services/GPGSIds.h"

namespace wl {

LeaderBoardService::LeaderBoardService(PlayGamesClient& client, const Settings& settings,
                                       PreferenceStore& profile, Log& log)
    : client_(client), settings_(settings), profile_(profile), log_(log) {
    signedIn_ = [this](bool success) {
        if (success) {
            log_.info("Login Sucess ");
            client_.activate();
        } else {
            log_.info("Login failed ");
        }
        // Runs for either answer, so a failed sign-in writes the profile too.
        saveProfile();
    };
    // Achievement answers are not acted on: a failed report is simply lost.
    progressDone_ = [](bool) {};
    incrementDone_ = [](bool) {};
}

void LeaderBoardService::startUp() {
    const PlayGamesClient::Configuration configuration = PlayGamesClient::defaultConfiguration();
    client_.setDebugLogging(true);
    client_.initialize(configuration);
    client_.activate();
    logIn();
}

void LeaderBoardService::logIn() {
    client_.activate();
    client_.authenticate(signedIn_);
}

void LeaderBoardService::logOut() {
    client_.signOut();
    // Set before saveProfile so that the 0 is part of what gets stored.
    profile_.setInt(profile::keys::WasUserLogin, 0);
    saveProfile();
}

void LeaderBoardService::showLeaderboard() {
    if (!isLogin()) return logIn();  // the player taps again once signed in
    client_.activate();
    client_.showLeaderboardUI();
}

void LeaderBoardService::showAchievements() {
    if (!isLogin()) return logIn();
    client_.activate();
    client_.showAchievementsUI();
}

void LeaderBoardService::postScore(std::string_view leaderboard, int score) {
    if (!isLogin()) return;
    const std::string id = idFor(leaderboard);
    if (id.empty()) return;
    client_.activate();
    // The score is copied into the callback because the parameter is gone when the answer comes.
    client_.reportScore(static_cast<std::int64_t>(score), id, [this, score](bool success) {
        log_.info((success ? "Update Score Success " : "Update Score Fail ") +
                  std::to_string(score));
    });
}

void LeaderBoardService::incrementAchievement(std::string_view achievement, int steps) {
    if (!isLogin()) return;
    const std::string id = idFor(achievement);
    if (id.empty()) return;
    client_.activate();
    client_.incrementAchievement(id, steps, incrementDone_);
}

void LeaderBoardService::reportAchievementProgress(std::string_view achievement, float progress) {
    if (!isLogin()) return;
    const std::string id = idFor(achievement);
    if (id.empty()) return;
    client_.activate();
    client_.reportProgress(id, static_cast<double>(progress), progressDone_);
}

std::string LeaderBoardService::idFor(std::string_view constant) {
    std::string id = GPGSIds::idOf(settings_, constant);
    // The second half is true only for a constant not yet in the set. Two posts to one constant
    // without a setting give one error line, and both get an empty id.
    if (id.empty() && reportedMissingIds_.insert(std::string(constant)).second)
        log_.error("game services: no id for " + std::string(constant) + " (setting " +
                   GPGSIds::settingKey(constant) + "); nothing is posted to it");
    return id;
}

void LeaderBoardService::saveProfile() {
    // A failed save ends here as a log line: saveProfile also runs inside the client's answer,
    // where an exception would escape into the client's code.
    try {
        profile_.save();
    } catch (const std::exception& e) {
        log_.error(std::string("profile store: could not save: ") + e.what());
    }
}

}  // namespace wl
