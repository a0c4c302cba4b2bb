/*
 * Moves a camera towards a point from which two objects are both in view. The goal is worked out
 * afresh from their current positions, and the camera swings towards it on an arc about the world
 * origin. Nothing but the camera itself carries over between calls, so each call continues where
 * the last one stopped.
 */
#include "game/race/Multifollowcamera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/rotate_vector.hpp>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/render/Camera.h"

namespace wl {

namespace {

// Spherical interpolation of two positions as vectors from the origin: the direction turns
// along the great circle while the length goes linearly.
glm::vec3 slerpPositions(const glm::vec3& from, const glm::vec3& to, float t) {
    const float fromLength = glm::length(from), toLength = glm::length(to);
    // A vector of almost no length has no direction to turn, so this case moves in a straight
    // line.
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    const glm::vec3 a = from / fromLength, b = to / toLength;
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = fromLength + (toLength - fromLength) * t;
    if (angle < 1e-5f) return glm::normalize(a + (b - a) * t) * length;
    glm::vec3 axis = glm::cross(a, b);
    // Opposite directions: any axis at right angles does.
    if (glm::length(axis) < 1e-6f)
        axis = glm::cross(a, std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    return glm::rotate(a, angle * t, glm::normalize(axis)) * length;
}

glm::vec3 worldPositionOf(const GameObject& object) {
    return object.worldPosition();
}

}  // namespace

void Multifollowcamera::describe(Registry& registry) {
    registry.add<Multifollowcamera>("Multifollowcamera");
}

glm::vec3 Multifollowcamera::goalFor(const glm::vec3& cameraForward, const glm::vec3& first,
                                     const glm::vec3& second) {
    const glm::vec3 midpoint = (first + second) * 0.5f;
    const float distance = glm::distance(first, second);
    // Targets at (0,0,0) and (10,0,0) with forward (0,0,1) give the goal (5,0,-15).
    return midpoint - cameraForward * distance * BackOffFactor;
}

void Multifollowcamera::FixedCameraFollowSmooth(Camera& camera, const GameObject& first,
                                                const GameObject& second) {
    const glm::vec3 a = worldPositionOf(first), b = worldPositionOf(second);
    const glm::vec3 goal = goalFor(camera.forward(), a, b);
    // Backing off does not change how much an orthographic camera shows, so its size follows the
    // distance instead.
    if (camera.orthographic) camera.orthographicSize = glm::distance(a, b);
    Transform& transform = camera.gameObject().transform;
    transform.position = slerpPositions(transform.position, goal, Smoothing);
    // Each step covers 0.8 of the way and would keep falling short, so the last bit is jumped.
    if (glm::distance(transform.position, goal) <= SnapDistance) transform.position = goal;
}

WL_REGISTER_CLASS(Multifollowcamera);

}  // namespace wl
