#include "engine/object/Transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/trigonometric.hpp>

namespace wl {

glm::mat4 Transform::localMatrix() const {
    // Translation, then yaw, pitch and roll (Y, X, Z), then scale, built in one go. The same
    // angles give the same rotation, kept from the last call (NaN angles never match).
    if (rotation != rotatedBy_) {
        rotationMatrix_ = glm::mat3(glm::eulerAngleYXZ(
            glm::radians(rotation.y), glm::radians(rotation.x), glm::radians(rotation.z)));
        rotatedBy_ = rotation;
    }
    glm::mat4 m(rotationMatrix_);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1.0f);
    return m;
}

}  // namespace wl
