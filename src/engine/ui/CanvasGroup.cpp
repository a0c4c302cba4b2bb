/*
 * Combines the canvas groups on an object and its ancestors into one answer for each query. All
 * the queries share one walk up the parent chain, and nothing is cached.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"

namespace wl {

void CanvasGroup::describe(Registry& registry) {
    registry.add<CanvasGroup>("CanvasGroup")
        .WL_FIELD(alpha)
        .WL_FIELD(interactable)
        .WL_FIELD(blocksRaycasts);
}

// True when no enabled group fails TEST, so also when there are no groups; the first failure ends
// the walk.
template <class Test>
static bool everyGroup(const GameObject& object, Test test) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (Component* c : o->components())
            if (auto* group = dynamic_cast<CanvasGroup*>(c);
                group && group->enabled() && !test(*group))
                return false;
    return true;
}

bool CanvasGroup::interactableAt(const GameObject& object) {
    return everyGroup(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::receivesRaycastsAt(const GameObject& object) {
    return everyGroup(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

float CanvasGroup::alphaAt(const GameObject& object) {
    float alpha = 1;
    // Returning true keeps the walk going to the root: groups at 0.5 and 0.5 give 0.25.
    everyGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

WL_REGISTER_CLASS(CanvasGroup);

}  // namespace wl
