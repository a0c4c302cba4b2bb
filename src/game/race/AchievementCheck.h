#pragma once

#include <functional>
#include <string_view>

namespace wl {

class PreferenceStore;
namespace profile {
struct AchievementCounter;
enum class CountedEvent;
}  // namespace profile

// One step of an achievement: while its completion flag is 0 the counter rises by 1; when it
// reaches the target exactly, the achievement is reported with its amount as the increment,
// the amount is paid into cash and the flag becomes 1. Cash and flag never depend on the
// report getting through.
class AchievementCheck {
public:
    using Report = std::function<void(std::string_view achievement, int increment)>;

    // True when this step completed the achievement.
    static bool run(PreferenceStore& store, const profile::AchievementCounter& counter,
                    const Report& report);
    // One step of every achievement that counts EVENT, in the order of the achievement table.
    static void runAll(PreferenceStore& store, profile::CountedEvent event, const Report& report);
};

}  // namespace wl
