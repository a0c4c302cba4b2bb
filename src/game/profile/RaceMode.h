#pragma once

namespace wl::profile {

// The kind of race being started, stored as its number under keys::RaceMode.
enum class RaceMode : int {
    Championship = 0,
    Ranking = 1,
    QuickRace = 2,
    DailyRace = 3,
};

}  // namespace wl::profile
