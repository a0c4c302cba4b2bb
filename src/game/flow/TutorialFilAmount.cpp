/*
 * Takes the image from its own object on each enable, then starts a short timed routine.
 */
#include "game/flow/TutorialFilAmount.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/ui/Image.h"

namespace wl {

void TutorialFilAmount::describe(Registry& registry) {
    registry.add<TutorialFilAmount>("TutorialFilAmount")
        .WL_FIELD(Filbar)
        .routine("Fillbar", &TutorialFilAmount::Fillbar);
}

void TutorialFilAmount::onEnable() {
    // Replaces whatever Filbar held before, including a value set through the registered field.
    Filbar = gameObject().getComponent<Image>();
    // The name must match the routine registered in describe.
    startRoutineByName("Fillbar");
}

Routine TutorialFilAmount::Fillbar() {
    co_await WaitSeconds{kFillWait};
}

WL_REGISTER_CLASS(TutorialFilAmount);

}  // namespace wl
