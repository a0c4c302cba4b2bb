/*
 * Carries out score and achievement reports at the moment they are made, but queues their
 * completions, stamped with the current frame number, for deliverAnswers() to run in a later
 * frame. A sign-in takes effect only when its answer is delivered. The client has to be
 * initialised, activated and signed in, in that order, before a screen opens or a report is
 * accepted. The catalogue says which ids exist and how many steps they take; the records hold what
 * the player has reached.
 */
#include "platform/services/PlayGamesClient.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"

namespace wl {

PlayGamesClient::PlayGamesClient(GameServicesCatalogue catalogue, GameServicesRecords& records,
                                 Log& log)
    : catalogue_(std::move(catalogue)), records_(records), log_(log) {}

void PlayGamesClient::debug(const std::string& line) const {
    if (debugLogging_) log_.info("PlayGames: " + line);
}

void PlayGamesClient::initialize(const Configuration&) {
    initialized_ = true;
    debug("initialised");
}

void PlayGamesClient::activate() {
    if (!initialized_) {
        log_.error("PlayGames: activated before it was initialised");
        return;
    }
    active_ = true;
}

bool PlayGamesClient::ready(std::string_view request) {
    if (active_) return true;
    log_.error("PlayGames: " + std::string(request) + " before the client was activated");
    return false;
}

void PlayGamesClient::answer(Completion done, bool success, std::string what) {
    debug(what + (success ? ": done" : ": failed"));
    // Without a callback nothing needs queueing, since a report has already been recorded by now.
    // A sign-in does not come through here, because its answer must change the state even when
    // nobody listens.
    if (!done) return;
    pending_.push_back({frame_, [done = std::move(done), success] { done(success); }});
}

void PlayGamesClient::authenticate(Completion done) {
    // The answer decides the state when it arrives, as the real sign-in flow does.
    const bool succeeds = ready("sign-in") && signInSucceeds_;
    // The outcome is fixed at the request, so changing the sign-in setting afterwards does not
    // alter an answer already waiting. The state is set before the callback runs, so the callback
    // already sees the new isAuthenticated().
    pending_.push_back({frame_, [this, done = std::move(done), succeeds] {
                            authenticated_ = succeeds;
                            debug(succeeds ? "signed in" : "sign-in failed");
                            if (done) done(succeeds);
                        }});
}

void PlayGamesClient::signOut() {
    authenticated_ = false;
    screen_.reset();
    debug("signed out");
}

void PlayGamesClient::showLeaderboardUI() {
    if (!ready("leaderboard screen")) return;
    if (!authenticated_) return debug("leaderboard screen: not signed in");
    screen_ = Screen::Leaderboards;
}

void PlayGamesClient::showAchievementsUI() {
    if (!ready("achievements screen")) return;
    if (!authenticated_) return debug("achievements screen: not signed in");
    screen_ = Screen::Achievements;
}

void PlayGamesClient::reportScore(std::int64_t score, std::string_view leaderboardId,
                                  Completion done) {
    const std::string what = "score " + std::to_string(score) + " to " + std::string(leaderboardId);
    if (!ready("score report") || !authenticated_ || !catalogue_.leaderboardWithId(leaderboardId)) {
        return answer(std::move(done), false, what);
    }
    // The result is not passed on: a score below the best is still a successful report, and
    // failure means that the client was not ready, nobody was signed in or the leaderboard is
    // unknown.
    records_.submitScore(leaderboardId, score);
    answer(std::move(done), true, what);
}

void PlayGamesClient::reportProgress(std::string_view achievementId, double percent,
                                     Completion done) {
    const auto* achievement = catalogue_.achievementWithId(achievementId);
    // The order matters: evaluation stops at the first failure, so the pointer is tested before it
    // is dereferenced and nothing is recorded for a player who is not signed in.
    const bool success = ready("achievement report") && authenticated_ && achievement &&
                         progress(*achievement, percent);
    answer(std::move(done), success, "progress of " + std::string(achievementId));
}

void PlayGamesClient::incrementAchievement(std::string_view achievementId, int steps,
                                           Completion done) {
    const auto* achievement = catalogue_.achievementWithId(achievementId);
    const bool success = ready("achievement report") && authenticated_ && achievement &&
                         increment(*achievement, steps);
    answer(std::move(done), success,
           std::to_string(steps) + " steps of " + std::string(achievementId));
}

bool PlayGamesClient::increment(const GameServicesCatalogue::Achievement& achievement, int steps) {
    if (!achievement.incremental() || steps <= 0) return false;
    const int reached = records_.steps(achievement.id);
    // Steps stop at the total: the achievement is unlocked then, and more changes nothing.
    const long long next =
        std::min<long long>(static_cast<long long>(reached) + steps, achievement.totalSteps);
    // The sum is made in long long so that it cannot overflow an int. With 8 of 10 steps reached,
    // 5 more give min(13, 10) = 10; a further report then writes nothing but still succeeds.
    if (next != reached) records_.setSteps(achievement.id, static_cast<int>(next));
    return true;
}

bool PlayGamesClient::progress(const GameServicesCatalogue::Achievement& achievement,
                               double percent) {
    // NaN would pass a bare "percent < 0" test and, for an incremental achievement, reach the
    // conversion to int, which is undefined for it.
    if (!std::isfinite(percent) || percent < 0) return false;
    if (!achievement.incremental()) {
        // A plain achievement has no partial progress: 60 percent is accepted but leaves no
        // record.
        if (percent >= 100 && !records_.unlocked(achievement.id)) records_.unlock(achievement.id);
        return true;
    }
    const double share = std::min(percent, 100.0) / 100.0;
    // Rounds down, so a step counts only when it is complete: 59 percent of 10 steps is 5.9 and
    // gives 5.
    const int steps = static_cast<int>(std::floor(share * achievement.totalSteps));
    if (steps > records_.steps(achievement.id)) records_.setSteps(achievement.id, steps);
    return true;
}

void PlayGamesClient::deliverAnswers() {
    // Answers to requests of this frame wait for the next; an answer may ask again.
    std::vector<Answer> due;
    std::vector<Answer> later;
    // The queue is split before any callback runs, because a callback may add to pending_ and
    // would upset a loop over it. With frame_ at 7, answers stamped 6 go out and those stamped 7
    // stay.
    for (Answer& answer : pending_)
        (answer.frame < frame_ ? due : later).push_back(std::move(answer));
    pending_ = std::move(later);
    // Advanced before the callbacks, so a request made inside one carries the new number: stamped
    // 8, it is held back by the next call and goes out in the one after.
    ++frame_;
    for (Answer& answer : due) {
        // Caught for each answer separately, so that one failing callback does not keep the rest
        // from being delivered.
        try {
            answer.deliver();
        } catch (const std::exception& e) {
            log_.error(std::string("PlayGames: a completion callback failed: ") + e.what());
        }
    }
}

std::optional<std::int64_t> PlayGamesClient::bestScore(std::string_view leaderboardId) const {
    return records_.bestScore(leaderboardId);
}

std::optional<int> PlayGamesClient::rank(std::string_view leaderboardId) const {
    // The account on this device is the only player the client knows.
    if (!records_.bestScore(leaderboardId)) return std::nullopt;
    return 1;
}

int PlayGamesClient::steps(const GameServicesCatalogue::Achievement& achievement) const {
    return achievement.incremental() ? records_.steps(achievement.id) : 0;
}

bool PlayGamesClient::unlocked(const GameServicesCatalogue::Achievement& achievement) const {
    // An incremental achievement never gets an unlock record; reaching its total is what unlocks
    // it.
    if (achievement.incremental()) return records_.steps(achievement.id) >= achievement.totalSteps;
    return records_.unlocked(achievement.id);
}

}  // namespace wl
