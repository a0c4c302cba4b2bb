#pragma once

#include "engine/object/Component.h"

namespace wl {

class Registry;
class WaterSurface;

// Scrolls the texture of the object's own water surface sideways: the horizontal offset is
// game time × scrollSpeed, the vertical one 0.
class Rotatematerial : public Component {
public:
    float scrollSpeed = 0;
    WaterSurface* rend = nullptr;

    static void describe(Registry& registry);

    void start() override;
    void update() override;
};

}  // namespace wl
