/*
 * Rounds the covered rectangle inward to whole pixels, then splits the rest of the screen into at
 * most four boxes that never overlap.
 */
#include "render/ScreenBands.h"

#include <cmath>
#include <glm/common.hpp>

namespace wl {

std::vector<ScreenBands::Box> ScreenBands::around(glm::ivec2 screen, const UiRect& cover) {
    const glm::vec2 high = cover.max();
    // Rounding inward keeps partly covered edge pixels in the bands: a cover from 10.3 to 20.7
    // becomes 11 to 20.
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::ceil(cover.min)), glm::ivec2(0), screen);
    const glm::ivec2 top = glm::clamp(glm::ivec2(glm::floor(high)), glm::ivec2(0), screen);
    if (low.x >= top.x || low.y >= top.y) return {{{0, 0}, screen}};
    std::vector<Box> out;
    const auto add = [&](glm::ivec2 a, glm::ivec2 b) {
        // Where the cover reaches a screen edge, the strip there is empty and dropped.
        if (a.x < b.x && a.y < b.y) out.push_back({a, b - a});
    };
    add({0, 0}, {screen.x, low.y});
    add({0, top.y}, screen);
    add({0, low.y}, {low.x, top.y});
    add({top.x, low.y}, {screen.x, top.y});
    return out;
}

}  // namespace wl
