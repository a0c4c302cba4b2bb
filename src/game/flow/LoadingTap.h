#pragma once

#include "engine/object/Component.h"

namespace wl {

class GameObject;
class Registry;

// `LoadingTap`: each time the loading screen is shown, 2 s later the tap-to-continue
// control replaces the progress bar and percentage, however far the load has got.
class LoadingTap : public Component {
public:
    static constexpr double kDelay = 2.0;

    GameObject* taptocontinuebtn = nullptr;
    GameObject* loadingbar = nullptr;
    GameObject* loadingtxt = nullptr;

    static void describe(Registry& registry);

    void onEnable() override;
    void taptocontinue();
};

}  // namespace wl
