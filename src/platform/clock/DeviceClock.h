#pragma once

#include <chrono>

namespace wl {

// The device's wall clock as the game sees it: the date and time the player's phone says,
// which the player can set to anything. Game code that counts days asks this service
// (engine.service<DeviceClock>()) rather than the system, so tests and the console can move it.
class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~DeviceClock() = default;
    virtual TimePoint now() const = 0;
};

// The number of the local calendar day of T (days since 1 January 1970 in the device's time
// zone): two moments on the same local date give the same number, the next date one more.
int localDayNumber(DeviceClock::TimePoint t);

}  // namespace wl
