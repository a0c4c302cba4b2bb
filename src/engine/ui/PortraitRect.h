#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/object/Component.h"

namespace wl {

class Registry;
class RectTransform;

// Where a UI element sits on a screen taller than wide, beside its RectTransform (which keeps
// the landscape placement). Each placement value given replaces the RectTransform's while the
// screen is upright; those left out are the RectTransform's, so an animation that moves
// anchoredPosition keeps working as long as this leaves anchoredPosition alone.
//
// scale multiplies the element about its pivot; fitWidth then shrinks it, about its pivot,
// until it is no wider on the screen than the screen less fitMargin on each side (a panel laid
// out for the 1280-wide landscape canvas on a 720-wide upright one, or the backdrop of a dialog
// whose buttons grow).
class PortraitRect : public Component {
public:
    std::optional<glm::vec2> anchorMin;
    std::optional<glm::vec2> anchorMax;
    std::optional<glm::vec2> pivot;
    std::optional<glm::vec2> anchoredPosition;
    std::optional<glm::vec2> sizeDelta;
    float scale = 1;
    bool fitWidth = false;
    float fitMargin = 16;

    static void describe(Registry& registry);
    // Without a RectTransform beside it nothing places the object: a scene mistake, reported.
    void awake() override;

    // RECT's placement with this one's values over it.
    struct Placement {
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    static Placement landscape(const RectTransform& rect);
    Placement over(const Placement& landscape) const;
    // The factor the element is scaled by about its pivot, given the width it would take on
    // the canvas (its own and its ancestors' scales included) and the canvas's width.
    float factor(float width, float canvasWidth) const;
};

}  // namespace wl
