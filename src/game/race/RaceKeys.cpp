/*
 * Polls the keyboard each frame and turns key presses into button clicks or into the nitro pedal's
 * pressed flag. Clicks and a nitro press pass through pressable() first. Letting nitro go skips
 * that test, so the pedal cannot stay down when its button is blocked meanwhile.
 */
#include "game/race/RaceKeys.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "platform/vehicle/PedalButton.h"

namespace wl {

void RaceKeys::describe(Registry& registry) {
    registry.add<RaceKeys>("RaceKeys")
        .WL_FIELD(shiftButton)
        .WL_FIELD(nitroPedal)
        .WL_FIELD(pauseButton)
        .WL_FIELD(resumeButton);
}

bool RaceKeys::pressable(const Button* button) {
    return button && !button->stateRefusal().has_value();
}

void RaceKeys::update() {
    const Input& input = Input::of(engine());
    if (input.pressed(Key::Space) && pressable(shiftButton)) shiftButton->click();
    followNitroKey();
    if (input.backPressed()) pressPauseOrResume();
}

void RaceKeys::followNitroKey() {
    const bool held = Input::of(engine()).held(Key::N);
    if (held == nitroKeyHeld_) return;
    // Stored even if the press is refused below: N held while the button is blocked does nothing
    // until it is let go and pressed again.
    nitroKeyHeld_ = held;
    // Only the key's changes are passed on, so a touch on the pedal is not overridden.
    if (!nitroPedal) return;
    auto* button = nitroPedal->gameObject().getComponent<Button>();
    if (held && !pressable(button)) return;
    nitroPedal->pressed = held;
}

void RaceKeys::pressPauseOrResume() {
    // One press does one thing, and resume is tried before pause.
    if (pressable(resumeButton))
        resumeButton->click();
    else if (pressable(pauseButton))
        pauseButton->click();
}

WL_REGISTER_CLASS(RaceKeys);

}  // namespace wl
