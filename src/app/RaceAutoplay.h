#pragma once

#include <string>

namespace wl {

class Engine;
class GameApp;
class GameObject;
class VehicleController;

// --autoplay: seats the built-in driver (AutoDriver) in the player's boat whenever the race
// scene is running, pressing the race HUD's gear shift, and in a headless run plays one race
// through as fast as it can, prints the result and ends.
class RaceAutoplay {
public:
    explicit RaceAutoplay(GameApp& app) : app_(app) {}

    // Adds the frame hook that seats the driver.
    void install();
    // Loads the race, plays it to the finish and prints "race finished: won in 12.34 s" (or
    // lost); 0 when the race finished, 1 when it did not within the time limit.
    int playOneRace();

    // The player's boat of the running race: the vehicle of the race's _Player.
    static VehicleController* playerBoat(Engine& engine);

private:
    void seatDriver();
    void dismissPrompt();
    bool finishOpen();
    std::string resultLine() const;

    GameApp& app_;
    bool finishSeen_ = false;
    unsigned long seatedInActivation_ = 0;  // the scene activation whose boat has the driver
    GameObject* finish_ = nullptr;          // the finish volume of that activation's race
    unsigned long finishActivation_ = 0;
};

}  // namespace wl
