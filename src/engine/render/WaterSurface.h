#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/object/Component.h"

namespace wl {

class Registry;

// The water: a flat plane at its object's height, size.x wide and size.z long, centred on the
// object, with a ripple texture repeated `tiling` times per 10 units. The texture moves by
// scrollSpeed (texture widths per game second, x and y used) on top of textureOffset, which
// game code may also set directly.
class WaterSurface : public Component {
public:
    Color color{0.07f, 0.32f, 0.5f, 1};
    Color highlightColor{0.55f, 0.8f, 0.92f, 1};
    glm::vec3 size{200, 0, 400};
    float tiling = 1;
    glm::vec3 scrollSpeed{0, 0.05f, 0};
    glm::vec3 textureOffset{0, 0, 0};

    static void describe(Registry& registry);
    void update() override;
    // The height of the water at a horizontal position: the plane's own height everywhere.
    float heightAt(float x, float z) const;
};

}  // namespace wl
