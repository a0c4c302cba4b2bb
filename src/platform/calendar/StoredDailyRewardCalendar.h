#pragma once

#include <string_view>
#include <vector>

#include "platform/calendar/DailyRewardCalendar.h"

namespace wl {

class DeviceClock;
class PreferenceStore;

// Our calendar. It keeps two keys of its own in the profile store: the local date of the last
// claim (a day number, see localDayNumber) and the day of the prize list claimed then.
//   - Before the first claim, day 1 is due.
//   - On a later date, the next day of the list is due (after the last day, day 1 again); a
//     date missed in between loses nothing, the list just goes on.
//   - On the date of the last claim, or any date before it (a clock set back), nothing is due:
//     a prize is never paid twice for one date, nor again for an earlier one.
class StoredDailyRewardCalendar : public DailyRewardCalendar {
public:
    static constexpr std::string_view LastClaimDateKey = "DailyRewardLastClaimDate";
    static constexpr std::string_view LastClaimedDayKey = "DailyRewardLastClaimedDay";

    StoredDailyRewardCalendar(PreferenceStore& store, const DeviceClock& clock,
                              std::vector<DailyPrize> prizes);

    const std::vector<DailyPrize>& prizes() const override { return prizes_; }
    int dueDay() const override;
    int lastClaimedDay() const override;
    bool claim(DailyRewardListener& listener) override;

private:
    PreferenceStore& store_;
    const DeviceClock& clock_;
    std::vector<DailyPrize> prizes_;
};

}  // namespace wl
