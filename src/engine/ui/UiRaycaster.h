#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/UiLayout.h"

namespace wl {

class GameObject;

// Finds what a press at a screen point lands on: the topmost (last drawn) raycast target under
// the point whose canvas groups all let presses through.
class UiRaycaster {
public:
    // An active object with an enabled graphic that catches presses, under no canvas group that
    // lets them through.
    static bool isRaycastTarget(const GameObject& object);
    // POINT in screen pixels, origin lower-left; null when nothing is hit.
    static GameObject* topmostAt(const std::vector<UiNode>& nodes, glm::vec2 point);
    static GameObject* topmostAt(const UiLayout& layout, const std::vector<GameObject*>& roots,
                                 glm::vec2 point);
    // Whether OBJECT is ANCESTOR or lies under it.
    static bool isWithin(const GameObject& object, const GameObject& ancestor);
};

}  // namespace wl
