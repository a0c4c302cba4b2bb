#pragma once

#include "engine/object/Component.h"

namespace wl {

class Button;
class PedalButton;
class Registry;

// The race's keyboard on the desktop: Space presses the gear-shift button, holding N holds the
// nitro pedal, Escape presses pause (or resume while the pause panel is open). A key works only
// when its button could be pressed by touch at that moment, so the keys follow the HUD's state.
class RaceKeys : public Component {
public:
    Button* shiftButton = nullptr;
    PedalButton* nitroPedal = nullptr;
    Button* pauseButton = nullptr;
    Button* resumeButton = nullptr;

    static void describe(Registry& registry);

    void update() override;

private:
    static bool pressable(const Button* button);
    void followNitroKey();
    void pressPauseOrResume();

    bool nitroKeyHeld_ = false;
};

}  // namespace wl
