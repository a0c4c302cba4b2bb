#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "game/race/RaceRules.h"

namespace wl {

// One boat's catalogue values for a race on the test track.
struct DragBoat {
    float engineTorque = 400;
    float maxSpeed = 240;  // km/h
    float mass = 1000;
};

// Who drives the player's boat: nobody (gas only, no shifts, no nitro), the built-in driver, or
// the built-in driver with every shift mistimed.
enum class DragDriver { None, OnTime, Poor };

struct DragRace {
    DragBoat player;
    DragBoat opponent;
    float courseLength = 600;  // metres, bow on the start line to the finish line
    DragDriver driver = DragDriver::OnTime;
    uint64_t seed = 1;
    double framesPerSecond = 60;
    double timeScale = RaceRules::RaceTimeScale;
    bool buoyancy = true;
};

struct DragRaceResult {
    bool finished = false;
    bool playerWon = false;
    float playerTime = -1;  // game seconds from the launch
    float opponentTime = -1;
    int perfectShifts = 0;
    std::vector<float> windowTimes;  // game seconds inside the perfect-shift window, by gear - 1
    double gameSeconds = 0;          // simulated
};

// A bare race between two boats in a minimal world of the real runtime: the DragStrip scene
// (two boats with their vehicle controllers, drivers, buoyancy and colliders, the pedals, a
// finish volume with the referee), the built-in driver on the player's boat, frames stepped by
// hand. Used by the balance tool, the race benchmark and the track tests.
class DragStrip {
public:
    explicit DragStrip(std::filesystem::path sceneDir);

    DragRaceResult run(const DragRace& race) const;

private:
    std::filesystem::path sceneDir_;
};

}  // namespace wl
