#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace wl {

class Camera;
class GameObject;
class Registry;

// A camera step that keeps two targets in view: it backs off along its own view direction by
// one and a half times their distance from their midpoint.
class Multifollowcamera : public Component {
public:
    static constexpr float BackOffFactor = 1.5f;
    static constexpr float Smoothing = 0.8f;
    static constexpr float SnapDistance = 0.05f;

    static void describe(Registry& registry);

    static void FixedCameraFollowSmooth(Camera& camera, const GameObject& first,
                                        const GameObject& second);
    // The point the camera heads for.
    static glm::vec3 goalFor(const glm::vec3& cameraForward, const glm::vec3& first,
                             const glm::vec3& second);
};

}  // namespace wl
