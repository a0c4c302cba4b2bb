/*
 * Checks how points in time map to local day numbers, and how a clock with a day offset shifts the
 * source it was given, or the system clock by default.
 */
#include <gtest/gtest.h>

#include "platform/clock/AdjustableClock.h"

namespace wl {
namespace {

using namespace std::chrono_literals;

// Noon on 15 January 2027 (UTC): far from any daylight-saving change in any zone.
const DeviceClock::TimePoint kNoon =
    std::chrono::system_clock::from_time_t(1'800'000'000 - 1'800'000'000 % 86400 + 12 * 3600);

TEST(DeviceClock, DayNumbersCountLocalDates) {
    const int today = localDayNumber(kNoon);
    EXPECT_EQ(localDayNumber(kNoon + 1h), today);
    EXPECT_EQ(localDayNumber(kNoon + 24h), today + 1);
    EXPECT_EQ(localDayNumber(kNoon - 24h * 30), today - 30);
    // Day 20833 since the epoch by UTC; one day of slack is left because noon UTC already falls on
    // the next date in zones far to the east.
    EXPECT_NEAR(today, 1'800'000'000 / 86400, 1);
}

TEST(AdjustableClock, MovesItsSourceByWholeDaysEitherWay) {
    AdjustableClock clock([] { return kNoon; });
    EXPECT_EQ(clock.now(), kNoon);
    clock.moveDays(3);
    EXPECT_EQ(localDayNumber(clock.now()), localDayNumber(kNoon) + 3);
    clock.moveDays(-5);
    // 3 - 5 = -2 days: moves add up instead of replacing each other.
    EXPECT_EQ(clock.offset(), -48h);
    AdjustableClock system;
    EXPECT_LT(std::chrono::abs(system.now() - std::chrono::system_clock::now()), 5s);
}

}  // namespace
}  // namespace wl
