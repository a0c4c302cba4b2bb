#pragma once

#include <array>
#include <string_view>

namespace wl {

// The race's intro and countdown as one table. Each step is an operation of _UIManager; when a
// step runs it schedules the step that follows it, after a delay in game seconds (the race
// runs at twice real speed: the countdown ends 26 game seconds, 13 real ones, after the start).
// Scenes, scripts and delayed calls keep naming the steps; their delays live only here.
class RaceTimeline {
public:
    struct Step {
        std::string_view after;  // the step that schedules it; SceneStart for the race's start
        std::string_view step;
        double delay;  // game seconds after `after` ran
    };

    static constexpr std::string_view SceneStart = "start";

    static constexpr std::array<Step, 9> Steps = {{
        {SceneStart, "WaitForCam1", 5},           // intro camera 2
        {"WaitForCam1", "WaitForCam2", 5},        // intro camera 3
        {"WaitForCam2", "WaitForCam3", 10},       // race camera, HUD, countdown "3"
        {"WaitForCam3", "CountDownfunc", 2},      // "2"
        {"CountDownfunc", "CountDownfunc1", 2},   // "1"
        {"CountDownfunc1", "CountDownfunc2", 2},  // "GO!", the launch
        {"CountDownfunc2", "CountDownfunc3", 1},  // "GO!" off
        {"GasBtnPress", "Waitforspeedparticle", 3},
        {"CountDownfunc3", "waitforNosTutorial", 11},  // the tutorial race only
    }};

    // The result dialog opens this long after the finish; the finish screen runs at real speed.
    static constexpr double ResultDialogDelay = 5;

    // The step that AFTER schedules; throws std::invalid_argument when it schedules none.
    static const Step& next(std::string_view after);
};

}  // namespace wl
