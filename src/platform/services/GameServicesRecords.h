#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wl {

class PreferenceStore;

// What the game-services account has recorded for the player on this device: the best score
// of each leaderboard and the steps and unlocks of the achievements, in a store of their own
// (services.db in the data dir, kept like the profile: each write committed before it returns,
// a damaged file moved aside). Each record is one key, so every report is a single write.
class GameServicesRecords {
public:
    explicit GameServicesRecords(PreferenceStore& store) : store_(store) {}

    std::optional<std::int64_t> bestScore(std::string_view leaderboardId) const;
    // Keeps SCORE when it beats the best so far (or is the first); returns whether it did.
    bool submitScore(std::string_view leaderboardId, std::int64_t score);

    int steps(std::string_view achievementId) const;
    void setSteps(std::string_view achievementId, int steps);
    bool unlocked(std::string_view achievementId) const;
    void unlock(std::string_view achievementId);

private:
    PreferenceStore& store_;
};

}  // namespace wl
