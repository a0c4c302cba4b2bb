#pragma once

#include "engine/object/Component.h"

namespace wl {

class Registry;

// `MainMenuScripts`: MainMenuPlay asks for the main-menu ad placement and then loads the scene
// "Pause" with activation allowed.
class MainMenuScripts : public Component {
public:
    static void describe(Registry& registry);

    void MainMenuPlay();
};

}  // namespace wl
