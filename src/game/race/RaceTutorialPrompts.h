#pragma once

#include "engine/object/Component.h"

namespace wl {

class GameObject;
class Registry;
class UIManager;

// The first-run prompts of the tutorial race, on the HUD beside _UIManager: the gear-shift
// prompt, shown the first time the needle is in the perfect-shift window, and the nitro prompt,
// due 11 game seconds after the countdown. Either holds the race still until TutorialOff.
// _UIManager keeps these fields and operations under its own name too, for the scenes and
// scripts that use them there.
class RaceTutorialPrompts : public Component {
public:
    GameObject* GearShiftTutorial = nullptr;
    GameObject* NosTutorial = nullptr;
    bool tutorialCheckO = false;  // the gear-shift prompt has been dismissed

    static void describe(Registry& registry);

    // The gear-shift prompt check, once a frame with the engine speed: in the tutorial race,
    // until the prompt is first dismissed, an engine speed in the window holds the race. With
    // the game held the speed stays in the window, so this repeats every frame until then.
    void watchEngineSpeed(float rpm);
    void waitforNosTutorial();
    void TutorialOff();

private:
    UIManager& race() const;
};

}  // namespace wl
