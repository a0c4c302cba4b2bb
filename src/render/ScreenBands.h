#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/UiRect.h"

namespace wl {

// The screen less one rectangle that opaque UI covers, as boxes of whole pixels to draw the
// world in with the scissor: a CPU rasteriser then never visits the covered pixels at all,
// where a depth test would still cost it a visit to each.
struct ScreenBands {
    struct Box {
        glm::ivec2 low{0}, size{0};
        bool operator==(const Box&) const = default;
    };

    // The pixels of SCREEN outside COVER's whole pixels (those it covers entirely): the rows
    // below and above it, then the columns left and right of it. The whole screen when COVER
    // holds no whole pixel; none when it covers the screen.
    static std::vector<Box> around(glm::ivec2 screen, const UiRect& cover);
};

}  // namespace wl
