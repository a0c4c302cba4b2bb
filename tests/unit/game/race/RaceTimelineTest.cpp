/*
 * Checks the table that chains the intro, countdown and later steps of a race. Each entry names
 * its predecessor and a delay, so absolute times have to be added up along the chain before they
 * can be compared. The step names must also resolve to operations of the HUD class.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "game/race/RaceTimeline.h"

namespace wl {
namespace {

// When each step runs, in game seconds from the race's start, following the table's chain.
std::map<std::string, double, std::less<>> stepTimes() {
    std::map<std::string, double, std::less<>> at{{std::string(RaceTimeline::SceneStart), 0}};
    // A negative time marks the launch as not reached yet, so steps that follow it wait until
    // CountDownfunc2 has a time to pass on.
    at["GasBtnPress"] = -1;  // the launch is part of CountDownfunc2
    // Passes repeat until one adds nothing, so the table may list a step before its predecessor.
    // With WaitForCam1 at 5, a follower delayed by 5 lands at 10. A step whose chain never reaches
    // the start stays out of the map.
    for (bool changed = true; changed;) {
        changed = false;
        for (const RaceTimeline::Step& step : RaceTimeline::Steps) {
            auto after = at.find(step.after);
            if (after == at.end() || after->second < 0 || at.contains(step.step)) continue;
            at[std::string(step.step)] = after->second + step.delay;
            if (step.step == "CountDownfunc2") at["GasBtnPress"] = at["CountDownfunc2"];
            changed = true;
        }
    }
    return at;
}

TEST(RaceTimeline, StepsRunAtTheirTimesFromTheStart) {
    const auto at = stepTimes();
    const std::map<std::string, double, std::less<>> expected = {
        {"WaitForCam1", 5},     {"WaitForCam2", 10},          {"WaitForCam3", 20},
        {"CountDownfunc", 22},  {"CountDownfunc1", 24},       {"CountDownfunc2", 26},
        {"CountDownfunc3", 27}, {"Waitforspeedparticle", 29}, {"waitforNosTutorial", 38},
    };
    for (const auto& [step, time] : expected) {
        ASSERT_TRUE(at.contains(step)) << step;
        EXPECT_DOUBLE_EQ(at.at(step), time) << step;
    }
}

TEST(RaceTimeline, EveryStepIsAnOperationOfTheHud) {
    registerClasses();
    const ClassInfo& hud = Registry::global().require("_UIManager");
    for (const RaceTimeline::Step& step : RaceTimeline::Steps) {
        EXPECT_NE(hud.operation(step.step), nullptr) << step.step;
        // SceneStart only marks the origin of the chain, so it needs no operation behind it.
        if (step.after != RaceTimeline::SceneStart) {
            EXPECT_NE(hud.operation(step.after), nullptr) << step.after;
        }
    }
    EXPECT_NE(hud.operation("waitforDialog"), nullptr);
}

TEST(RaceTimeline, AStepThatSchedulesNothingIsAnError) {
    EXPECT_EQ(RaceTimeline::next("WaitForCam2").step, "WaitForCam3");
    EXPECT_THROW(RaceTimeline::next("Waitforspeedparticle"), std::invalid_argument);
}

}  // namespace
}  // namespace wl
