#include "game/flow/TutorialFilAmount.h"

#include "engine/object/GameObject.h"
#include "engine/registry/Registry.h"
#include "engine/ui/Image.h"

namespace wl {

void TutorialFilAmount::describe(Registry& registry) {
    registry.add<TutorialFilAmount>("TutorialFilAmount")
        .field("Filbar", &TutorialFilAmount::Filbar)
        .routine("Fillbar", &TutorialFilAmount::Fillbar);
}

void TutorialFilAmount::onEnable() {
    Filbar = gameObject().getComponent<Image>();
    startRoutineByName("Fillbar");
}

Routine TutorialFilAmount::Fillbar() {
    co_await WaitSeconds{kFillWait};
}

}  // namespace wl
