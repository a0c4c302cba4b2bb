/*
 * Exposes the five layout vectors of RectTransform to the registry under their member names, so
 * scene files can write each one as [x, y] and UiLayout can work from the loaded values.
 */
#include "engine/ui/RectTransform.h"

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/ui/Vec2Field.h"

namespace wl {

void RectTransform::describe(Registry& registry) {
    registry.add<RectTransform>("RectTransform")
        .customField(vec2Field("anchorMin", &RectTransform::anchorMin))
        .customField(vec2Field("anchorMax", &RectTransform::anchorMax))
        .customField(vec2Field("pivot", &RectTransform::pivot))
        .customField(vec2Field("anchoredPosition", &RectTransform::anchoredPosition))
        .customField(vec2Field("sizeDelta", &RectTransform::sizeDelta));
}

WL_REGISTER_CLASS(RectTransform);

}  // namespace wl
