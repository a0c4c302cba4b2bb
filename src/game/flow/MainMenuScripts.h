#pragma once

#include "engine/object/Component.h"

namespace wl {

class Registry;

// `MainMenuScripts`: MainMenuPlay shows the main-menu ad placement (MainMenu_Ads of
// the AdsLoader, when one is live) and then loads the scene "Pause" with activation allowed.
class MainMenuScripts : public Component {
public:
    static void describe(Registry& registry);

    void MainMenuPlay();
};

}  // namespace wl
