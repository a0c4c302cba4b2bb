#pragma once

#include "engine/object/Component.h"

namespace wl {

class Registry;

// A constant spinner (propellers, flags, the start-line beacon): x, y and z degrees per frame
// about the object's own axes, so its speed follows the frame rate.
class Rotateobj : public Component {
public:
    float x = 0;
    float y = 0;
    float z = 0;

    static void describe(Registry& registry);

    void update() override;
};

}  // namespace wl
