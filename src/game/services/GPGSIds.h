#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wl {

class Settings;

// `GPGSIds`: the game-services constants the game names its leaderboard and achievements by.
// Their ids belong to the game-services account and are release settings
// ("services.<constant>" in assets/release.json); the release file holds test values only,
// each marked "TEST-ONLY-", which a deployment replaces with the account's ids.
class GPGSIds {
public:
    static constexpr std::string_view leaderboard_top_scorer = "leaderboard_top_scorer";
    static constexpr std::string_view achievement_lucky_pilot = "achievement_lucky_pilot";
    static constexpr std::string_view achievement_skilled_pilot = "achievement_skilled_pilot";
    static constexpr std::string_view achievement_serial_winner = "achievement_serial_winner";
    static constexpr std::string_view achievement_winning_master = "achievement_winning_master";
    static constexpr std::string_view achievement_shifting_master = "achievement_shifting_master";
    static constexpr std::string_view achievement_i_know_how_to_shift =
        "achievement_i_know_how_to_shift";
    static constexpr std::string_view achievement_shopping_plus = "achievement_shopping_plus";
    static constexpr std::string_view achievement_boat_collecter = "achievement_boat_collecter";
    static constexpr std::string_view achievement_starting_master = "achievement_starting_master";
    static constexpr std::string_view achievement_i_know_how_to_start =
        "achievement_i_know_how_to_start";

    static constexpr std::array<std::string_view, 11> all = {
        leaderboard_top_scorer,          achievement_lucky_pilot,
        achievement_skilled_pilot,       achievement_serial_winner,
        achievement_winning_master,      achievement_shifting_master,
        achievement_i_know_how_to_shift, achievement_shopping_plus,
        achievement_boat_collecter,      achievement_starting_master,
        achievement_i_know_how_to_start};

    // "services.leaderboard_top_scorer"
    static std::string settingKey(std::string_view constant);
    // The id the settings give CONSTANT; "" when there is none (or it is empty).
    static std::string idOf(const Settings& settings, std::string_view constant);
};

}  // namespace wl
