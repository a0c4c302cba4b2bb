#pragma once

#include <vector>

#include "platform/calendar/DailyPrize.h"

namespace wl {

// What the game does when the player claims a day's prize. The game implements it (it pays the
// prize and shows its reward panel) and provides itself with
// engine.provide<DailyRewardListener>(this).
class DailyRewardListener {
public:
    virtual ~DailyRewardListener() = default;
    // The claim of DAY (1 is the first day): announce the prize, then pay it.
    virtual void claimPrize(int day, const DailyPrize& prize) = 0;
};

// The daily-reward calendar: which day's prize is due by the device's date, and the claim of
// it, once a day. Found with engine.service<DailyRewardCalendar>().
class DailyRewardCalendar {
public:
    virtual ~DailyRewardCalendar() = default;

    virtual const std::vector<DailyPrize>& prizes() const = 0;
    // The day (1 to the number of prizes) whose prize may be claimed now; 0 when none is due.
    virtual int dueDay() const = 0;
    // The day claimed last, 0 before the first claim.
    virtual int lastClaimedDay() const = 0;
    // Claims the due prize through LISTENER; false (nothing happens) when none is due. The
    // listener's payment and the calendar's record of the claim are one store transaction.
    virtual bool claim(DailyRewardListener& listener) = 0;
};

}  // namespace wl
