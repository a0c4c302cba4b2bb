#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace wl {

// Position, rotation (Euler angles in degrees, applied Y, X, Z) and scale, relative to the
// parent object.
struct Transform {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 localMatrix() const;
};

}  // namespace wl
