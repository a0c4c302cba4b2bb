/*
 * Turns each record into one key of the preference store, its kind and id joined by a colon, and
 * caches nothing, so each question reads the store again. Scores are kept as text, steps and
 * unlocks as integers. Steps are written exactly as given; capping them or refusing to lower them
 * is left to the caller.
 */
#include "platform/services/GameServicesRecords.h"

#include <charconv>

#include "engine/store/PreferenceStore.h"

namespace wl {

namespace {

std::string key(std::string_view kind, std::string_view id) {
    std::string text(kind);
    text += ':';
    text += id;
    return text;
}

}  // namespace

std::optional<std::int64_t> GameServicesRecords::bestScore(std::string_view leaderboardId) const {
    // Scores are 64-bit; the store's integers are 32-bit, so a score is kept as decimal text.
    const std::string text = store_.getString(key("score", leaderboardId));
    std::int64_t score = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    // The whole text must be one number: "120" gives 120, while "12x" or a number beyond 64 bits
    // counts as no score, so the next one submitted is kept.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return score;
}

bool GameServicesRecords::submitScore(std::string_view leaderboardId, std::int64_t score) {
    const auto best = bestScore(leaderboardId);
    // An equal score is not written again: with 500 stored, 500 returns false and 501 replaces it.
    if (best && *best >= score) return false;
    store_.setString(key("score", leaderboardId), std::to_string(score));
    return true;
}

int GameServicesRecords::steps(std::string_view achievementId) const {
    return store_.getInt(key("steps", achievementId));
}

void GameServicesRecords::setSteps(std::string_view achievementId, int steps) {
    store_.setInt(key("steps", achievementId), steps);
}

bool GameServicesRecords::unlocked(std::string_view achievementId) const {
    return store_.getInt(key("unlocked", achievementId)) == 1;
}

void GameServicesRecords::unlock(std::string_view achievementId) {
    store_.setInt(key("unlocked", achievementId), 1);
}

}  // namespace wl
