/*
 * Shows menu hints while the stored tutorial state is pending. Both callers of showStep share the
 * index i, which only start advances. Once TutorialComplete has written the store, further
 * showStep calls do nothing, but hints already visible stay so.
 */
#include "game/flow/TutorialHandler.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Tutorial.h"

namespace wl {

void TutorialHandler::describe(Registry& registry) {
    registry.add<TutorialHandler>("TutorialHandler")
        .WL_FIELD(tutorialPanel)
        .WL_FIELD(Tutorial)
        .WL_FIELD(i)
        .op("SeasonBoatDelarT", &TutorialHandler::SeasonBoatDelarT)
        .op("TutorialComplete", &TutorialHandler::TutorialComplete);
}

bool TutorialHandler::showStep() {
    if (!profile::tutorialPending(engine().store())) return false;
    if (tutorialPanel) tutorialPanel->setActive(true);
    // An index out of range or a null entry shows the panel alone and still returns true, so with
    // an empty list start moves i from 0 to 1.
    if (i >= 0 && static_cast<size_t>(i) < Tutorial.size() && Tutorial[static_cast<size_t>(i)])
        Tutorial[static_cast<size_t>(i)]->setActive(true);
    return true;
}

void TutorialHandler::start() {
    if (showStep()) ++i;
}

void TutorialHandler::SeasonBoatDelarT() {
    showStep();
}

void TutorialHandler::TutorialComplete() {
    engine().store().setInt(profile::keys::Tutorial, 1);
}

WL_REGISTER_CLASS(TutorialHandler);

}  // namespace wl
