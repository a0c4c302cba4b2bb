#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace wl {

// One rectangle of the UI as it is drawn: screen pixels (origin lower-left), the texture
// coordinates at its corners and one colour.
struct UiQuad {
    // What colours a pixel: the colour times the texture, the colour with the texture's red
    // channel as coverage (a glyph), or the colour alone (a plain image, or where its texture
    // is known to be plain white and opaque).
    enum class Fill { Texture, Glyph, Flat };

    glm::vec2 low{0}, high{0};
    glm::vec2 uvLow{0}, uvHigh{0};
    Color color;
    unsigned texture = 0;
    Fill fill = Fill::Texture;
    // Every pixel it covers it sets outright (no blending): it hides what lies beneath.
    bool opaque = false;
    // Drawn at least as large as its texture: only the full-size level is ever read.
    bool magnified = false;

    glm::vec2 size() const { return high - low; }
    // The same mapping of texture coordinates cut down to [LOW, HIGH].
    UiQuad cut(glm::vec2 low, glm::vec2 high) const;
};

}  // namespace wl
