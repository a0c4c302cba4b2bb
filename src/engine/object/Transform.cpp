#include "engine/object/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace wl {

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(rotation.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(rotation.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(rotation.z), {0, 0, 1});
    return glm::scale(m, scale);
}

}  // namespace wl
