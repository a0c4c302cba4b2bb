#include "game/race/AchievementCheck.h"

#include <stdexcept>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "game/profile/AchievementCounter.h"

namespace wl {

bool AchievementCheck::run(PreferenceStore& store, const profile::AchievementCounter& counter,
                           const Report& report) {
    if (store.getInt(counter.completionFlagKey) != 0) return false;
    const int count = store.getInt(counter.counterKey) + 1;
    store.setInt(counter.counterKey, count);
    if (count != counter.target) return false;
    if (report) report(counter.achievement, counter.amount);
    store.setInt(profile::keys::Coins, store.getInt(profile::keys::Coins) + counter.amount);
    store.setInt(counter.completionFlagKey, 1);
    return true;
}

const profile::AchievementCounter& AchievementCheck::named(std::string_view achievement) {
    for (const auto& counter : profile::AchievementCounters)
        if (counter.achievement == achievement) return counter;
    throw std::invalid_argument("no achievement '" + std::string(achievement) + "'");
}

}  // namespace wl
