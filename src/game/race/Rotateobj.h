#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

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

private:
    glm::vec3 turnDegrees_{0.0f};
    glm::mat4 turn_{1.0f};  // the turn of TURNDEGREES_ (none at first, as for 0, 0, 0)
};

}  // namespace wl
