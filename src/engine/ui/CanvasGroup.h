#pragma once

#include "engine/object/Component.h"

namespace wl {

class Registry;

// Fades and gates a UI subtree: alpha multiplies the subtree's colours, a group that is not
// interactable switches off every button under it, one that does not block raycasts lets
// presses fall through to what lies beneath.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void describe(Registry& registry);

    // Along OBJECT and its ancestors.
    static bool interactableAt(const GameObject& object);
    static bool receivesRaycastsAt(const GameObject& object);
    static float alphaAt(const GameObject& object);
};

}  // namespace wl
