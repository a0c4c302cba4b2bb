/*
 * Decides which prize is due by comparing the clock's local day number with the stored date of the
 * last claim. The state lives in the store and is read again on each query. claim() acts on
 * dueDay()'s answer, then moves both keys forward.
 */
#include "platform/calendar/StoredDailyRewardCalendar.h"

#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "platform/clock/DeviceClock.h"

namespace wl {

StoredDailyRewardCalendar::StoredDailyRewardCalendar(PreferenceStore& store,
                                                     const DeviceClock& clock,
                                                     std::vector<DailyPrize> prizes)
    : store_(store), clock_(clock), prizes_(std::move(prizes)) {}

int StoredDailyRewardCalendar::lastClaimedDay() const {
    const int day = store_.getInt(LastClaimedDayKey);
    // A value from elsewhere (an older list, a hand-edited store) counts as no claim.
    return day >= 1 && day <= static_cast<int>(prizes_.size()) ? day : 0;
}

int StoredDailyRewardCalendar::dueDay() const {
    if (prizes_.empty()) return 0;
    if (!store_.hasKey(LastClaimDateKey)) return 1;
    const int today = localDayNumber(clock_.now());
    if (today <= store_.getInt(LastClaimDateKey)) return 0;
    // With seven prizes, a last day of 3 gives 4 and 7 wraps to 1; an unusable stored day reads as
    // 0 and gives 1.
    return lastClaimedDay() % static_cast<int>(prizes_.size()) + 1;
}

bool StoredDailyRewardCalendar::claim(DailyRewardListener& listener) {
    const int day = dueDay();
    if (day < 1) return false;
    StoreTransaction transaction(store_);
    // Runs before the keys are set, so if it throws the date stays unclaimed.
    listener.claimPrize(day, prizes_[static_cast<size_t>(day - 1)]);
    store_.setInt(LastClaimDateKey, localDayNumber(clock_.now()));
    store_.setInt(LastClaimedDayKey, day);
    transaction.commit();
    return true;
}

}  // namespace wl
