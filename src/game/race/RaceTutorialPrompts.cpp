#include "game/race/RaceTutorialPrompts.h"

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "game/race/RaceRules.h"
#include "game/race/UIManager.h"

namespace wl {

namespace {

// Shows PROMPT together with its parent: the prompts sit in a panel of their own.
void showWithParent(GameObject* prompt) {
    if (!prompt) return;
    if (prompt->parent()) prompt->parent()->setActive(true);
    prompt->setActive(true);
}

}  // namespace

void RaceTutorialPrompts::describe(Registry& registry) {
    registry.add<RaceTutorialPrompts>("RaceTutorialPrompts")
        .WL_FIELD(GearShiftTutorial)
        .WL_FIELD(NosTutorial)
        .WL_FIELD(tutorialCheckO)
        .op("waitforNosTutorial", &RaceTutorialPrompts::waitforNosTutorial)
        .op("TutorialOff", &RaceTutorialPrompts::TutorialOff);
}

void RaceTutorialPrompts::watchEngineSpeed(float rpm) {
    if (tutorialCheckO || !race().tutorialRace()) return;
    if (RaceRules::judgeShift(rpm) != RaceRules::ShiftVerdict::Perfect) return;
    race().holdForPrompt();
    showWithParent(GearShiftTutorial);
}

void RaceTutorialPrompts::waitforNosTutorial() {
    // Scheduled in the tutorial race only, and shown whether or not the gear-shift prompt was.
    race().holdForPrompt();
    showWithParent(NosTutorial);
}

void RaceTutorialPrompts::TutorialOff() {
    if (!race().tutorialRace()) return;
    race().releaseFromPrompt();
    tutorialCheckO = true;
}

UIManager& RaceTutorialPrompts::race() const {
    if (auto* race = gameObject().getComponent<UIManager>()) return *race;
    throw std::logic_error("RaceTutorialPrompts needs the _UIManager of its object");
}

WL_REGISTER_CLASS(RaceTutorialPrompts);

}  // namespace wl
