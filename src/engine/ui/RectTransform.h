#pragma once

#include <glm/vec2.hpp>

#include "engine/object/Component.h"

namespace wl {

class Registry;

// Where a UI element sits inside its parent's rectangle, in 1280x720 reference pixels with y
// pointing up: the anchors pick a region of the parent (0..1 on each axis), the pivot is the
// element's own reference point (0..1), anchoredPosition moves the pivot away from its anchor
// point and sizeDelta is what the element adds to the anchor region's size.
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    static void describe(Registry& registry);
};

}  // namespace wl
