#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

// What the game-services account holds, as its console would show it: the leaderboards and the
// achievements, each under the name the game uses for it and the id the service knows it by.
// An incremental achievement unlocks when its steps reach `totalSteps`; a plain one (totalSteps
// 0) unlocks in one report.
struct GameServicesCatalogue {
    struct Leaderboard {
        std::string name;
        std::string id;
        std::string title;
    };
    struct Achievement {
        std::string name;
        std::string id;
        std::string title;
        std::string description;
        int totalSteps = 0;
        bool incremental() const { return totalSteps > 0; }
    };

    std::vector<Leaderboard> leaderboards;
    std::vector<Achievement> achievements;

    const Leaderboard* leaderboardWithId(std::string_view id) const;
    const Achievement* achievementWithId(std::string_view id) const;
    const Achievement* achievementNamed(std::string_view name) const;

    // The file's entries with their ids left empty. Throws std::runtime_error naming the file
    // and every problem ("FILE#/achievements/2/steps: ...").
    static GameServicesCatalogue read(const std::filesystem::path& file);
    static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
};

}  // namespace wl
