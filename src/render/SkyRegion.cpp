#include "render/SkyRegion.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace wl {

namespace {

glm::vec2 toPixels(glm::vec2 ndc, glm::vec2 screen) {
    return (ndc + 1.0f) * 0.5f * screen;
}

// The screen position of the point at infinity in DIRECTION, if it lies in front of the camera.
bool project(const glm::mat4& viewProjection, glm::vec3 direction, glm::vec2& ndc) {
    const glm::vec4 clip = viewProjection * glm::vec4(direction, 0);
    if (clip.w <= 1e-6f) return false;
    ndc = glm::vec2(clip) / clip.w;
    return true;
}

}  // namespace

std::vector<SkyRegion::Vertex> SkyRegion::wholeScreen() {
    return {{{-1, -1}, 0}, {{1, -1}, 0}, {{1, 1}, 1}, {{-1, 1}, 1}};
}

std::vector<SkyRegion::Vertex> SkyRegion::compute(const glm::mat4& viewProjection,
                                                  glm::vec3 forward, glm::vec2 screen,
                                                  bool orthographic) {
    const glm::vec3 level(forward.x, 0, forward.z);
    if (orthographic || glm::length(level) < 1e-3f || screen.x <= 0 || screen.y <= 0)
        return wholeScreen();
    // The horizon is where level directions meet the screen: through the level forward
    // direction and, beside it, the level direction to its right (at the same view depth).
    const glm::vec3 ahead = glm::normalize(level);
    const glm::vec3 aside(-ahead.z, 0, ahead.x);
    glm::vec2 a, b, up;
    if (!project(viewProjection, ahead, a) || !project(viewProjection, ahead + aside, b) ||
        !project(viewProjection, ahead + glm::vec3(0, 0.1f, 0), up))
        return wholeScreen();
    const glm::vec2 origin = toPixels(a, screen);
    const glm::vec2 along = toPixels(b, screen) - origin;
    if (glm::length(along) < 1e-6f) return wholeScreen();
    glm::vec2 normal = glm::normalize(glm::vec2(-along.y, along.x));
    if (glm::dot(normal, toPixels(up, screen) - origin) < 0) normal = -normal;
    const float span = kGradientHeight * screen.y;
    const auto heightAt = [&](glm::vec2 ndc) {
        return glm::dot(normal, toPixels(ndc, screen) - origin) / span;
    };
    // The screen's rectangle cut by the horizon, keeping the side above it.
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<Vertex> kept;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p = corners[i], q = corners[(i + 1) % 4];
        const float hp = heightAt(p), hq = heightAt(q);
        if (hp >= 0) kept.push_back({p, hp});
        if ((hp > 0 && hq < 0) || (hp < 0 && hq > 0))
            kept.push_back({p + (q - p) * (hp / (hp - hq)), 0});
    }
    if (kept.size() < 3) kept.clear();
    return kept;
}

std::vector<float> SkyRegion::triangles(const std::vector<Vertex>& fan) {
    std::vector<float> out;
    for (size_t i = 1; i + 1 < fan.size(); ++i)
        for (const Vertex* v : {&fan[0], &fan[i], &fan[i + 1]})
            out.insert(out.end(), {v->ndc.x, v->ndc.y, v->height});
    return out;
}

}  // namespace wl
