/*
 * Moves its own object towards the child of parent picked by num. The stepping methods change num
 * and reset t to 0; update then advances t and blends from the camera's current pose, overwriting
 * it each frame. Rotations are kept as Euler degrees and become quaternions only for the turn.
 */
#include "game/menu/CamLerp.h"

#include <algorithm>
#include <cmath>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

namespace {

constexpr float kTiny = 1e-6f;
constexpr float kArrived = 1e-4f;

glm::quat quatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The Y, X, Z order must match the extraction in eulerFromMatrix, or a round trip would change
    // the rotation.
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 eulerFromMatrix(const glm::mat4& m) {
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(m, yaw, pitch, roll);
    return glm::degrees(glm::vec3(pitch, yaw, roll));
}

// Any unit vector at right angles to UNIT.
glm::vec3 perpendicular(const glm::vec3& unit) {
    // Picks an axis well away from UNIT so that the cross product is not near zero: (1, 0, 0) is
    // crossed with (0, 1, 0) and gives (0, 0, 1).
    const glm::vec3 other = std::abs(unit.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(unit, other));
}

}  // namespace

void CamLerp::describe(Registry& registry) {
    registry.add<CamLerp>("CamLerp")
        .WL_FIELD(parent)
        .WL_FIELD(t)
        .WL_FIELD(time2reach)
        .WL_FIELD(num)
        .op("OnNext", &CamLerp::OnNext)
        .op("OnPrevious", &CamLerp::OnPrevious);
}

void CamLerp::start() {
    engine().registerInstance(this);
}

int CamLerp::stopCount() const {
    return parent ? static_cast<int>(parent->children().size()) : 0;
}

GameObject* CamLerp::stop(int index) const {
    if (index < 0 || index >= stopCount()) return nullptr;
    return parent->children()[static_cast<size_t>(index)].get();
}

glm::vec3 CamLerp::slerpPosition(const glm::vec3& from, const glm::vec3& to, float amount) {
    const float fromLength = glm::length(from), toLength = glm::length(to);
    const float length = fromLength + (toLength - fromLength) * amount;
    // A vector this short has no usable direction, so the blend is a straight line.
    if (fromLength < kTiny || toLength < kTiny) return from + (to - from) * amount;
    const glm::vec3 a = from / fromLength, b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle < kTiny) return a * length;
    glm::vec3 axis = glm::cross(a, b);
    // Opposite directions also give a zero cross product, and then any perpendicular axis makes a
    // valid half turn.
    axis = glm::length(axis) < kTiny ? perpendicular(a) : glm::normalize(axis);
    // From (2, 0, 0) to (0, 4, 0) by 0.5 the turn is 45 degrees and the length 3, giving about
    // (2.12, 2.12, 0).
    return glm::angleAxis(angle * amount, axis) * a * length;
}

glm::vec3 CamLerp::slerpRotation(const glm::vec3& from, const glm::vec3& to, float amount) {
    // Blending the angles directly would take 350 to 10 degrees the long way round; the
    // quaternions turn through 20.
    const glm::quat turned = glm::slerp(quatFromEuler(from), quatFromEuler(to), amount);
    return eulerFromMatrix(glm::mat4_cast(turned));
}

void CamLerp::update() {
    // A zero or negative time2reach means an immediate jump, which also avoids dividing by zero.
    if (time2reach > 0)
        t += static_cast<float>(engine().time().deltaTime) / time2reach;
    else
        t = 1;
    GameObject* target = stop(num);
    if (!target) return;
    // Frame times summed in floats fall a hair short of a whole time2reach: that counts as there.
    const float amount = t >= 1 - kArrived ? 1.0f : std::clamp(t, 0.0f, 1.0f);
    const glm::mat4 world = target->worldMatrix();
    const glm::vec3 position = glm::vec3(world[3]);
    const glm::vec3 rotation = eulerFromMatrix(world);
    Transform& camera = gameObject().transform;
    if (amount >= 1) {
        // On the stop exactly, following it if it moves.
        camera.position = position;
        camera.rotation = rotation;
        return;
    }
    // The blend compounds: along a straight line, t of 0.1 and then 0.2 leaves 0.9 and then 0.72
    // of the distance.
    camera.position = slerpPosition(camera.position, position, amount);
    camera.rotation = slerpRotation(camera.rotation, rotation, amount);
}

void CamLerp::OnNext() {
    t = 0;
    num += 1;
    const int last = stopCount() - 1;
    // With three stops num ends at 2; with none, last is -1 and num becomes 0. The glide timer
    // restarts even when num stays put.
    if (num >= last) num = std::max(last, 0);
}

void CamLerp::OnPrevious() {
    t = 0;
    num -= 1;
    if (num <= 0) num = 0;
}

GameObject* CamLerp::GetNextPosition() {
    // Only the wrap changes num: with three stops 2 becomes 0, while 0 and 1 stay.
    if (num >= stopCount() - 1) num = 0;
    t = 0;
    return stop(num);
}

WL_REGISTER_CLASS(CamLerp);

}  // namespace wl
