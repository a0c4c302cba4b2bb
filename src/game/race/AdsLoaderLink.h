#pragma once

#include <string_view>

#include "engine/registry/Value.h"

namespace wl {

class Engine;

// Calls on the ad placement controller ("AdsLoader"): banners, interstitials, event logs and
// the game-services forwards. They are fire-and-forget: while no AdsLoader is running (before
// it is built, or in a test) a call does nothing, and a failure inside one is logged by the
// engine and goes no further.
//
// Registered operations take at most one argument, so the two calls that carry two values
// pass them in one string, separated by a space:
//   PostAchievementIncrement "achievement_lucky_pilot 2000"   (achievement, increment)
//   MissionResultEventLog    "259 true"                       (score, success)
class AdsLoaderLink {
public:
    static constexpr std::string_view ClassName = "AdsLoader";

    static void call(Engine& engine, std::string_view operation, const Value& argument = {});

    static void postAchievementIncrement(Engine& engine, std::string_view achievement,
                                         int increment);
    static void postScoreToLeaderboard(Engine& engine, int score);
    static void missionResultEventLog(Engine& engine, int score, bool success);
};

}  // namespace wl
