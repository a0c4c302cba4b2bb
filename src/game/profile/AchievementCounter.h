#pragma once

#include <array>
#include <string_view>

#include "game/profile/CountedEvent.h"
#include "game/profile/ProfileKeys.h"

namespace wl::profile {

// One achievement with its profile keys: while the completion flag is 0 the counter rises by 1
// per event; when it reaches the target the achievement is reported, `amount` cash is paid and
// the flag becomes 1.
struct AchievementCounter {
    std::string_view counterKey;  // empty when the flag alone records it
    std::string_view completionFlagKey;
    CountedEvent counts;
    int target;
    int amount;
    std::string_view achievement;  // the game-services constant name; its id is a setting
};

inline constexpr std::array<AchievementCounter, 7> AchievementCounters = {{
    {keys::LuckyPilot, keys::LuckyPilotComCheck, CountedEvent::WinsInARow, 3, 2000,
     "achievement_lucky_pilot"},
    {keys::SkilledPilot, keys::SkilledPilotComCheck, CountedEvent::WinsInARow, 7, 5000,
     "achievement_skilled_pilot"},
    {keys::SerialWinner, keys::SerialWinnerComCheck, CountedEvent::Wins, 12, 5000,
     "achievement_serial_winner"},
    {keys::WinningMaster, keys::WinningMasterComCheck, CountedEvent::Wins, 30, 5000,
     "achievement_winning_master"},
    {keys::ShiftingMaster, keys::ShiftingMasterComCheck, CountedEvent::PerfectShifts, 10, 1000,
     "achievement_shifting_master"},
    {keys::KnowHowShift, keys::KnowHowShiftComCheck, CountedEvent::PerfectShifts, 50, 1000,
     "achievement_i_know_how_to_shift"},
    {{},
     keys::ShoppingPlusComCheck,
     CountedEvent::FirstBoatBought,
     1,
     5000,
     "achievement_shopping_plus"},
}};

}  // namespace wl::profile
