#pragma once

#include "engine/object/Component.h"

namespace wl {

class Button;
class Registry;

// An on-screen pedal (gas, nitro). `pressed` is what the vehicle reads. A press of the Button on
// the same object presses the pedal and its release lets go; the race may also write `pressed`
// directly (the launch keeps the gas down for the whole race).
class PedalButton : public Component {
public:
    bool pressed = false;

    static void describe(Registry& registry);

    void start() override;
    void update() override;

private:
    // Only changes of the pointer's hold are passed on, so a value the race wrote stays put
    // until the player touches the pedal.
    Button* button_ = nullptr;
    bool wasHeld_ = false;
};

}  // namespace wl
