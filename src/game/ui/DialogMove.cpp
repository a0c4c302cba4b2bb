/*
 * Delays the hiding of a dialog so that its exit animation can be seen. ObjectMoveExit starts the
 * exit and a timed call to Waitforsec, which hides the dialog and resets the element for the next
 * opening; Reopen calls a pending exit off. The pending call is itself the closing state, so there
 * is no separate flag to keep in step.
 */
#include "game/ui/DialogMove.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/EasyUIAnimate.h"

namespace wl {

void DialogMove::describe(Registry& registry) {
    registry.add<DialogMove>("DialogMove")
        .WL_FIELD(scriptmove)
        .WL_FIELD(dialogObject)
        .op("ObjectMoveExit", &DialogMove::ObjectMoveExit)
        .op("Waitforsec", &DialogMove::Waitforsec)
        .op("Reopen", &DialogMove::Reopen)
        .readOnly("closing", &DialogMove::closing);
}

void DialogMove::ObjectMoveExit() {
    // Rebuilt in component order at each exit, replacing whatever the list held before.
    scriptmove.clear();
    for (Component* c : gameObject().components())
        if (auto* animate = dynamic_cast<EasyUIAnimate*>(c)) scriptmove.push_back(animate);
    if (scriptmove.size() > 1)
        scriptmove[1]->setEnabled(true);
    else
        engine().log().info("DialogMove: " + gameObject().path() +
                            " has no second EasyUIAnimate for its exit; it closes without one");
    // A closing dialog lets presses through to what lies beneath, and is not pressed twice.
    setLetsPressesThrough(true);
    // A second call while closing keeps the first deadline instead of adding another.
    if (!isInvoking("Waitforsec")) invoke("Waitforsec", kExitSeconds);
}

void DialogMove::setLetsPressesThrough(bool through) {
    if (auto* group = gameObject().getComponent<CanvasGroup>()) group->blocksRaycasts = !through;
}

void DialogMove::Waitforsec() {
    if (GameObject* hidden = dialog()) hidden->setActive(false);
    if (scriptmove.size() > 1) scriptmove[1]->setEnabled(false);
    setLetsPressesThrough(false);
}

void DialogMove::Reopen() {
    if (!closing()) return;
    cancelInvoke("Waitforsec");
    setLetsPressesThrough(false);
    if (scriptmove.size() > 1) scriptmove[1]->setEnabled(false);
    // Switching it off and on runs its onEnable again, which is what restarts the entrance.
    if (!scriptmove.empty() && scriptmove[0]->enabled()) {
        scriptmove[0]->setEnabled(false);
        scriptmove[0]->setEnabled(true);
    }
}

bool DialogMove::closing() const {
    return isInvoking("Waitforsec");
}

void DialogMove::close(GameObject* dialog) {
    if (!dialog) return;
    // An inactive dialog has no exit to show. What the exit hides is the mover's dialog(), which
    // can be another object than the one passed in.
    if (auto* mover = dialog->getComponent<DialogMove>(); mover && dialog->activeInHierarchy())
        mover->ObjectMoveExit();
    else
        dialog->setActive(false);
}

void DialogMove::open(GameObject* dialog) {
    if (!dialog) return;
    dialog->setActive(true);
    if (auto* mover = dialog->getComponent<DialogMove>()) mover->Reopen();
}

GameObject* DialogMove::dialog() const {
    return dialogObject ? dialogObject : gameObject().parent();
}

WL_REGISTER_CLASS(DialogMove);

}  // namespace wl
