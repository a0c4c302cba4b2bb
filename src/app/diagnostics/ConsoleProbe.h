#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/object/Component.h"

namespace wl {

class AsyncSceneLoad;
class Registry;

// A diagnostics component for console scripts and bug reports: scenes under tests/ put it on
// objects to count what the runtime does (delayed and repeating calls, routine steps, trigger
// entries, lifecycle calls) and to ask for time scale changes and scene switches by operation.
class ConsoleProbe : public Component {
public:
    // Counters the console reads.
    int awakeCount = 0;
    int startCount = 0;
    int enableCount = 0;
    int updateCount = 0;
    int calls = 0;
    int routineSteps = 0;
    int entries = 0;
    std::string lastEntered;
    float progress = 0;
    bool loadDone = false;

    // Set in the scene: what the probe schedules in start().
    float invokeDelay = -1;       // a delayed Count after this many seconds
    float repeatPeriod = -1;      // a repeating Count every this many seconds
    bool repeatRealTime = false;  // the repeating call on real time
    float routineStep = -1;       // a routine that counts every this many game seconds
    int routineLength = 0;        // how many steps it takes
    glm::vec3 velocity{0.0f};     // moved every physics step
    bool failInUpdate = false;    // throws from update(): the frame must go on
    GameObject* watch = nullptr;  // an object for the console's active/shown/text values

    static void describe(Registry& registry);

    void awake() override { ++awakeCount; }
    void onEnable() override { ++enableCount; }
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;

    void Count() { ++calls; }
    void CancelCounting() { cancelInvoke(); }
    void SetTimeScale(float scale);
    void SwitchTo(std::string scene);
    void HoldSwitch(std::string scene);
    void AllowActivation();
    void KeepAcrossSwitches();
    // Shows or hides the watched object (as a screen shows a panel).
    void ShowWatched() { setWatchedActive(true); }
    void HideWatched() { setWatchedActive(false); }
    // Asks the URL opener to open ADDRESS, as a menu button would.
    void OpenUrl(std::string address);
    // The master volume, as the game sets it.
    void SetMasterVolume(float volume);
    Routine CountSteps();

private:
    void setWatchedActive(bool active);

    std::shared_ptr<AsyncSceneLoad> load_;
};

}  // namespace wl
