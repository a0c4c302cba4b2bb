#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace wl {

class AudioSource;
class Registry;

// The race scene's sound effects player: clip 0 is the button click, clip 1 the race
// completion. Muted when the player has switched game sounds off.
class UISoundEffectGamePlay : public Component {
public:
    std::vector<std::string> SoundEfx;  // clip names
    AudioSource* SEFX = nullptr;

    static void describe(Registry& registry);

    void start() override;
    void ClickBtn();
    void comSoundeffect();

private:
    void playClip(size_t index);
};

}  // namespace wl
