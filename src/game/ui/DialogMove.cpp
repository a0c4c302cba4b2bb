#include "game/ui/DialogMove.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/ui/EasyUIAnimate.h"

namespace wl {

void DialogMove::describe(Registry& registry) {
    registry.add<DialogMove>("DialogMove")
        .WL_FIELD(scriptmove)
        .WL_FIELD(dialogObject)
        .op("ObjectMoveExit", &DialogMove::ObjectMoveExit)
        .op("Waitforsec", &DialogMove::Waitforsec);
}

void DialogMove::ObjectMoveExit() {
    scriptmove.clear();
    for (Component* c : gameObject().components())
        if (auto* animate = dynamic_cast<EasyUIAnimate*>(c)) scriptmove.push_back(animate);
    if (scriptmove.size() > 1)
        scriptmove[1]->setEnabled(true);
    else
        engine().log().info("DialogMove: " + gameObject().path() +
                            " has no second EasyUIAnimate for its exit; it closes without one");
    // A second press while closing does not close it twice.
    if (!isInvoking("Waitforsec")) invoke("Waitforsec", kExitSeconds);
}

void DialogMove::Waitforsec() {
    if (GameObject* hidden = dialog()) hidden->setActive(false);
    if (scriptmove.size() > 1) scriptmove[1]->setEnabled(false);
}

GameObject* DialogMove::dialog() const {
    return dialogObject ? dialogObject : gameObject().parent();
}

WL_REGISTER_CLASS(DialogMove);

}  // namespace wl
