#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace wl {

// Position, rotation (Euler angles in degrees, applied Y, X, Z) and scale, relative to the
// parent object.
struct Transform {
    Transform(glm::vec3 position = glm::vec3(0.0f), glm::vec3 rotation = glm::vec3(0.0f),
              glm::vec3 scale = glm::vec3(1.0f))
        : position(position), rotation(rotation), scale(scale) {}

    glm::vec3 position;
    glm::vec3 rotation;
    glm::vec3 scale;

    glm::mat4 localMatrix() const;

private:
    // The rotation matrix of the last call and the angles it was made from: most objects do
    // not turn between two calls, and world matrices are asked for many times a frame.
    mutable glm::vec3 rotatedBy_{std::numeric_limits<float>::quiet_NaN()};
    mutable glm::mat3 rotationMatrix_{1.0f};
};

}  // namespace wl
