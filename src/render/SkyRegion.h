#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace wl {

// The part of the screen where the sky can show: above the horizon of a camera looking across
// level water. Below that line every view ray goes down to the water (or, where there is none,
// meets the horizon colour the screen is cleared to), so only this region needs the gradient.
// On a software renderer that halves the pixels a frame shades.
class SkyRegion {
public:
    struct Vertex {
        glm::vec2 ndc;  // normalised device coordinates
        float height;   // 0 on the horizon, 1 where the gradient reaches the zenith colour
    };

    // How far above the horizon, as a share of the screen's height, the zenith colour is reached.
    static constexpr float kGradientHeight = 0.6f;

    // The region as a convex polygon (a triangle fan; empty when the camera sees no sky). An
    // orthographic or vertical view has no usable horizon: the whole screen, with the gradient
    // running from its bottom edge to its top.
    static std::vector<Vertex> compute(const glm::mat4& viewProjection, glm::vec3 forward,
                                       glm::vec2 screen, bool orthographic);

    // The whole screen, the gradient running from its bottom edge to its top (no camera, no
    // horizon).
    static std::vector<Vertex> wholeScreen();

    // Fan triangles as a triangle list: (x, y, height) for each vertex.
    static std::vector<float> triangles(const std::vector<Vertex>& fan);
};

}  // namespace wl
