#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/GameServicesCatalogue.h"
#include "platform/services/GameServicesRecords.h"

namespace wl {

class Log;

// The device's game-services client, as the game's services wrapper drives it: configured,
// initialised and made the active game-services platform, then signing the local player in,
// showing the leaderboard and achievements screens and taking score and achievement reports.
// Like the real client it answers through completion callbacks, never at once: every answer is
// delivered on the main thread by deliverAnswers(), which the app runs once a frame after the
// world's step, and only for requests made in an earlier frame. Whether a sign-in succeeds is a
// setting of the device (setSignInSucceeds). Reports are recorded in GameServicesRecords, so
// the account's scores and achievements survive restarts.
class PlayGamesClient {
public:
    using Completion = std::function<void(bool success)>;
    enum class Screen { Leaderboards, Achievements };
    // The client's configuration; the game builds the default one and adds nothing.
    struct Configuration {};

    PlayGamesClient(GameServicesCatalogue catalogue, GameServicesRecords& records, Log& log);

    static Configuration defaultConfiguration() { return {}; }
    void setDebugLogging(bool on) { debugLogging_ = on; }
    void initialize(const Configuration& configuration);
    // Makes this client the engine's active game-services platform.
    void activate();

    void authenticate(Completion done);
    bool isAuthenticated() const { return authenticated_; }
    void signOut();

    void showLeaderboardUI();
    void showAchievementsUI();

    void reportScore(std::int64_t score, std::string_view leaderboardId, Completion done);
    // PROGRESS in percent: 100 unlocks a plain achievement; for an incremental one it sets the
    // steps to that share of the total, never lowering them.
    void reportProgress(std::string_view achievementId, double progress, Completion done);
    void incrementAchievement(std::string_view achievementId, int steps, Completion done);

    // The device side: what the next sign-in attempts answer (the release setting, or the
    // console), the answers' delivery, the screen on show, the account as its screens show it.
    void setSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }
    bool signInSucceeds() const { return signInSucceeds_; }
    void deliverAnswers();
    size_t pendingAnswers() const { return pending_.size(); }
    const std::optional<Screen>& screenOnShow() const { return screen_; }
    void closeScreen() { screen_.reset(); }

    const GameServicesCatalogue& catalogue() const { return catalogue_; }
    std::optional<std::int64_t> bestScore(std::string_view leaderboardId) const;
    // 1 for the best score on this device, none before a score was posted.
    std::optional<int> rank(std::string_view leaderboardId) const;
    int steps(const GameServicesCatalogue::Achievement& achievement) const;
    bool unlocked(const GameServicesCatalogue::Achievement& achievement) const;

private:
    struct Answer {
        std::uint64_t frame;
        std::function<void()> deliver;
    };

    bool ready(std::string_view request);
    void answer(Completion done, bool success, std::string what);
    bool increment(const GameServicesCatalogue::Achievement& achievement, int steps);
    bool progress(const GameServicesCatalogue::Achievement& achievement, double percent);
    void debug(const std::string& line) const;

    GameServicesCatalogue catalogue_;
    GameServicesRecords& records_;
    Log& log_;
    bool debugLogging_ = false;
    bool initialized_ = false;
    bool active_ = false;
    bool authenticated_ = false;
    bool signInSucceeds_ = true;
    std::optional<Screen> screen_;
    std::vector<Answer> pending_;
    std::uint64_t frame_ = 0;
};

}  // namespace wl
