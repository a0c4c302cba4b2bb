/*
 * Picks the camera that draws and derives its view and projection matrices from its fields and its
 * object's world transform. Nothing is cached: each call reads the current transform, and
 * current() walks the active objects anew. The perspective projection takes its angle from
 * verticalFieldOfView(), and the orthographic one applies the same narrow-screen rule to its
 * half-height.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

void Camera::describe(Registry& registry) {
    registry.add<Camera>("Camera")
        .WL_FIELD(depth)
        .WL_FIELD(orthographic)
        .WL_FIELD(orthographicSize)
        .WL_FIELD(fieldOfView)
        .WL_FIELD(framedAspect)
        .WL_FIELD(maxFieldOfView)
        .WL_FIELD(nearClipPlane)
        .WL_FIELD(farClipPlane)
        .WL_FIELD(clearColor)
        .WL_FIELD(clearSky);
}

glm::vec3 Camera::position() const {
    return gameObject().worldPosition();
}

glm::vec3 Camera::forward() const {
    // A w of 0 leaves the object's translation out, and normalizing takes its scale out.
    return glm::normalize(glm::vec3(gameObject().worldMatrix() * glm::vec4(0, 0, 1, 0)));
}

glm::vec3 Camera::up() const {
    return glm::normalize(glm::vec3(gameObject().worldMatrix() * glm::vec4(0, 1, 0, 0)));
}

// Left-handed view space (+z into the screen), so that +x stays on the right for a camera
// looking along +z.
glm::mat4 Camera::viewMatrix() const {
    const glm::vec3 eye = position();
    return glm::lookAtLH(eye, eye + forward(), up());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // A near plane of 0 or two equal planes would break the projection's divisions, so the fields
    // are raised first: near 0 and far 0 become 0.001 and 0.002.
    const float nearPlane = std::max(nearClipPlane, 1e-3f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        float h = std::max(orthographicSize, 1e-4f);
        // Keeps the framed half-width: size 5 at 16:9 spans 8.89 to each side, so at aspect 1 the
        // half-height grows to 8.89.
        if (aspect > 0 && aspect < framedAspect) h *= framedAspect / aspect;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(verticalFieldOfView(aspect)), aspect, nearPlane,
                                 farPlane);
}

float Camera::verticalFieldOfView(float aspect) const {
    const float framed = std::clamp(fieldOfView, 1.0f, 179.0f);
    // Negated as a whole so that a NaN aspect, like zero or a negative one, gets the framed angle.
    if (!(aspect > 0 && aspect < framedAspect)) return framed;
    // The half-width of the framed view at unit depth, tan(framed / 2) * framedAspect, kept.
    const float halfHeight = std::tan(glm::radians(framed) / 2) * framedAspect / aspect;
    // For 60 degrees framed at 16:9 and an aspect of 0.5, halfHeight is about 2.05 and the angle
    // about 128 degrees, which the default maximum cuts to 125.
    const float widened = glm::degrees(2 * std::atan(halfHeight));
    // A maxFieldOfView below the framed angle is lifted to it, so a narrow screen never gets a
    // smaller angle than a wide one.
    return std::min(widened, std::clamp(maxFieldOfView, framed, 179.0f));
}

// Equal depths keep the camera met first in the tree walk, because only a strictly greater depth
// replaces it.
Camera* Camera::current(const Engine& engine) {
    Camera* best = nullptr;
    // Drawn every frame: the walk skips the switched-off branches (most of the UI) whole.
    engine.forEachActiveObject([&](GameObject& o) {
        for (Component* c : o.components())
            if (auto* camera = dynamic_cast<Camera*>(c);
                camera && camera->isActiveAndEnabled() && (!best || camera->depth > best->depth))
                best = camera;
    });
    return best;
}

WL_REGISTER_CLASS(Camera);

}  // namespace wl
