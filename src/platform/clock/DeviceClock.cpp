#include "platform/clock/DeviceClock.h"

#include <ctime>

namespace wl {

int localDayNumber(DeviceClock::TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the zone's offset at that moment, daylight saving included.
    const long long localSeconds = static_cast<long long>(seconds) + local.tm_gmtoff;
    constexpr long long kSecondsPerDay = 24 * 60 * 60;
    const long long day = localSeconds >= 0 ? localSeconds / kSecondsPerDay
                                            : (localSeconds - kSecondsPerDay + 1) / kSecondsPerDay;
    return static_cast<int>(day);
}

}  // namespace wl
