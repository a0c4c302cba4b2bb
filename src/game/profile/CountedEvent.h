#pragma once

namespace wl::profile {

// What an achievement counter counts, so each event knows which counters to raise.
enum class CountedEvent {
    WinsInARow,  // reset to 0 on every loss
    Wins,
    PerfectShifts,
    FirstBoatBought,
};

}  // namespace wl::profile
