#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/object/Component.h"

namespace wl {

class Engine;
class Registry;

// A view of the world. Of the cameras switched on, the one of highest depth draws the frame;
// with none, only the sky and the UI are drawn. It looks along its object's +z axis with +y up
// and +x to the right. clearSky fills the background with the sky gradient, otherwise with
// clearColor.
class Camera : public Component {
public:
    float depth = 0;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, in world units
    float fieldOfView = 60;      // vertical, degrees
    // Scenes are framed for a landscape screen of this width over height. On a narrower one (a
    // phone held upright) the view keeps the framed width and grows taller: the vertical field
    // of view (or the orthographic size) widens, the perspective one up to maxFieldOfView, so
    // that both lanes of the race stay in sight.
    float framedAspect = 16.0f / 9.0f;
    float maxFieldOfView = 125;  // degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color clearColor{0.19f, 0.3f, 0.47f, 1};
    bool clearSky = true;

    static void describe(Registry& registry);

    glm::vec3 position() const;
    glm::vec3 forward() const;
    glm::vec3 up() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // The vertical field of view, in degrees, on a screen of ASPECT (width over height).
    float verticalFieldOfView(float aspect) const;

    // The camera that draws now, or null.
    static Camera* current(const Engine& engine);
};

}  // namespace wl
