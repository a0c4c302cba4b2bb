/*
 * Works out how an element is placed and scaled on an upright screen. A caller takes the
 * RectTransform's values with landscape(), lays this component's over them with over(), and gets
 * the scale about the pivot from factor(). None of these changes either component.
 */
#include "engine/ui/PortraitRect.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Vec2Field.h"

namespace wl {

namespace {

// Unset values read as the RectTransform's beside it (the default one's without).
template <glm::vec2 RectTransform::*Member>
glm::vec2 fromRectTransform(const PortraitRect& portrait) {
    const auto* rect = portrait.gameObject().getComponent<RectTransform>();
    return rect ? rect->*Member : RectTransform{}.*Member;
}

}  // namespace

void PortraitRect::describe(Registry& registry) {
    registry.add<PortraitRect>("PortraitRect")
        .customField(vec2Field("anchorMin", &PortraitRect::anchorMin,
                               &fromRectTransform<&RectTransform::anchorMin>))
        .customField(vec2Field("anchorMax", &PortraitRect::anchorMax,
                               &fromRectTransform<&RectTransform::anchorMax>))
        .customField(
            vec2Field("pivot", &PortraitRect::pivot, &fromRectTransform<&RectTransform::pivot>))
        .customField(vec2Field("anchoredPosition", &PortraitRect::anchoredPosition,
                               &fromRectTransform<&RectTransform::anchoredPosition>))
        .customField(vec2Field("sizeDelta", &PortraitRect::sizeDelta,
                               &fromRectTransform<&RectTransform::sizeDelta>))
        .WL_FIELD(scale)
        .WL_FIELD(fitWidth)
        .WL_FIELD(fitMargin);
}

void PortraitRect::awake() {
    if (!gameObject().getComponent<RectTransform>())
        engine().log().error("PortraitRect: no RectTransform beside it, so it places nothing (on " +
                             gameObject().path() + ")");
}

PortraitRect::Placement PortraitRect::landscape(const RectTransform& rect) {
    // The order must match Placement's members: all five are vec2, so a swapped pair would still
    // compile.
    return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta};
}

// Being set is what counts, not the value: an anchoredPosition of (0, 0) replaces the base's,
// while an unset one keeps it.
PortraitRect::Placement PortraitRect::over(const Placement& base) const {
    return {anchorMin.value_or(base.anchorMin), anchorMax.value_or(base.anchorMax),
            pivot.value_or(base.pivot), anchoredPosition.value_or(base.anchoredPosition),
            sizeDelta.value_or(base.sizeDelta)};
}

// With scale 1, fitMargin 16 and a 720-wide canvas the room is 688, so a width of 1280 gives 688 /
// 1280 = 0.5375, and a width of 500 keeps 1. The absolute value lets a negative scale be measured
// and keep its sign.
float PortraitRect::factor(float width, float canvasWidth) const {
    const float scaled = std::abs(width * scale);
    const float room = canvasWidth - 2 * fitMargin;
    // With no room left the plain scale is returned, since fitting would give zero or flip the
    // element. Past this line scaled is above a positive room, so the division is never by zero.
    if (!fitWidth || scaled <= room || room <= 0) return scale;
    return scale * room / scaled;
}

WL_REGISTER_CLASS(PortraitRect);

}  // namespace wl
