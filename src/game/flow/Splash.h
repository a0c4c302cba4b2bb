#pragma once

#include "engine/object/Component.h"

namespace wl {

class Registry;

// `_Splash`: 3 s after it first runs, a direct switch to "MainMenu" when the
// tutorial is done ("Tutorial" non-zero), else to "GamePlay" (the tutorial race).
class Splash : public Component {
public:
    static constexpr double kWait = 3.0;

    static void describe(Registry& registry);

    void start() override;
    void WaitFormenu();
};

}  // namespace wl
