#include "game/race/Rotateobj.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"

namespace wl {

void Rotateobj::describe(Registry& registry) {
    registry.add<Rotateobj>("_Rotateobj").WL_FIELD(x).WL_FIELD(y).WL_FIELD(z);
}

void Rotateobj::update() {
    Transform& transform = gameObject().transform;
    if (x == 0 && z == 0 && transform.rotation.x == 0 && transform.rotation.z == 0) {
        // A turn about the vertical of an object turned about the vertical only (propellers,
        // beacons): the angles add, kept within -180 to 180 degrees as below.
        transform.rotation.y = std::remainder(transform.rotation.y + y, 360.0f);
        return;
    }
    const glm::vec3 current = glm::radians(transform.rotation);
    const glm::mat4 now = glm::eulerAngleYXZ(current.y, current.x, current.z);
    // The turn is made in the object's own frame (applied after its present rotation), z
    // first, then x, then y. It changes only with the fields, so it is worked out again only then.
    const glm::vec3 degrees(x, y, z);
    if (degrees != turnDegrees_) {
        turn_ = glm::eulerAngleYXZ(glm::radians(y), glm::radians(x), glm::radians(z));
        turnDegrees_ = degrees;
    }
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(now * turn_, yaw, pitch, roll);
    transform.rotation = glm::degrees(glm::vec3(pitch, yaw, roll));
}

WL_REGISTER_CLASS(Rotateobj);

}  // namespace wl
