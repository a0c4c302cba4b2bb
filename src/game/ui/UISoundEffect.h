#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace wl {

class AudioSource;
class Registry;

// The main menu's sound player for three UI sounds: clip 0 a boat bought, 1 a race started,
// 2 an upgrade bought. Muted from its start when the player has switched game sounds off.
class UISoundEffect : public Component {
public:
    std::vector<std::string> SoundEfx;  // clip names
    AudioSource* SEFX = nullptr;

    static void describe(Registry& registry);

    void start() override;
    void BuyBoatSound();
    void StartRaceSound();
    void BuyUpgrade();

private:
    void playClip(size_t index);
};

}  // namespace wl
