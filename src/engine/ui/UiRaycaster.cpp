/*
 * Picks the object a press lands on by walking the layout's nodes from last drawn to first. A node
 * must contain the point and pass isRaycastTarget; one that fails does not block those beneath it.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace wl {

bool UiRaycaster::isRaycastTarget(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    bool catches = false;
    for (Component* c : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(c);
            graphic && graphic->enabled() && graphic->raycastTarget)
            catches = true;
    // One enabled, catching graphic is enough, but the canvas groups can still turn the press
    // away.
    return catches && CanvasGroup::receivesRaycastsAt(object);
}

GameObject* UiRaycaster::topmostAt(const std::vector<UiNode>& nodes, glm::vec2 point) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->rect.contains(point) && isRaycastTarget(*it->object)) return it->object;
    return nullptr;
}

GameObject* UiRaycaster::topmostAt(const UiLayout& layout, const std::vector<GameObject*>& roots,
                                   glm::vec2 point) {
    // Lays out the trees afresh on each call, so the result follows the current positions.
    return topmostAt(layout.layout(roots), point);
}

bool UiRaycaster::isWithin(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

}  // namespace wl
