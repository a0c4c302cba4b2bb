/*
 * Copies each change of the Button's hold into `pressed`, comparing with the hold seen at the
 * previous update.
 */
#include "platform/vehicle/PedalButton.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/ui/Button.h"

namespace wl {

void PedalButton::describe(Registry& registry) {
    registry.add<PedalButton>("PedalButton").WL_FIELD(pressed);
}

void PedalButton::start() {
    button_ = gameObject().getComponent<Button>();
    // A hold already under way at the start is the baseline, so it does not count as a press.
    wasHeld_ = button_ && button_->held();
}

void PedalButton::update() {
    if (!button_) return;
    const bool held = button_->held();
    if (held != wasHeld_) pressed = held;
    wasHeld_ = held;
}

WL_REGISTER_CLASS(PedalButton);

}  // namespace wl
