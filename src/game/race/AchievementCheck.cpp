/*
 * Moves achievement counters on and pays out when one reaches its target. The table rows that
 * match an event each take one step, and all progress lives in the store.
 */
#include "game/race/AchievementCheck.h"

#include "engine/store/PreferenceStore.h"
#include "game/profile/AchievementCounter.h"
#include "game/profile/SaturatingAdd.h"

namespace wl {

bool AchievementCheck::run(PreferenceStore& store, const profile::AchievementCounter& counter,
                           const Report& report) {
    // A completed achievement leaves before its counter moves, so it is not paid again.
    if (store.getInt(counter.completionFlagKey) != 0) return false;
    if (profile::addToKey(store, counter.counterKey, 1) != counter.target) return false;
    // An empty report is skipped and the payment still follows.
    if (report) report(counter.achievement, counter.amount);
    profile::addToKey(store, profile::keys::Coins, counter.amount);
    store.setInt(counter.completionFlagKey, 1);
    return true;
}

void AchievementCheck::runAll(PreferenceStore& store, profile::CountedEvent event,
                              const Report& report) {
    for (const auto& counter : profile::AchievementCounters)
        if (counter.counts == event) run(store, counter, report);
}

}  // namespace wl
