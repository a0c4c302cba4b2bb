/*
 * Keeps a slider's value within its range and mirrors it in the anchors of two other objects.
 * Readers go through clampedValue, so a raw value outside the range does no harm there, and
 * normalizedValue turns the result into the fraction that updateVisuals writes.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/ui/RectTransform.h"

namespace wl {

void Slider::describe(Registry& registry) {
    registry.add<Slider>("Slider")
        .WL_FIELD(value)
        .WL_FIELD(minValue)
        .WL_FIELD(maxValue)
        .WL_FIELD(wholeNumbers)
        .WL_FIELD(interactable)
        .WL_FIELD(fillRect)
        .WL_FIELD(handleRect);
}

float Slider::clampedValue() const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    // std::clamp needs its bounds in order, hence the sorting above for a reversed range.
    const float v = std::clamp(value, low, high);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((clampedValue() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float normalized) {
    value = minValue + std::clamp(normalized, 0.0f, 1.0f) * (maxValue - minValue);
    // Snaps whole-number sliders: 0.5 on a range of 0..5 gives 2.5, stored as 3.
    value = clampedValue();
}

void Slider::lateUpdate() {
    updateVisuals();
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    if (fillRect)
        if (auto* rect = fillRect->getComponent<RectTransform>()) {
            rect->anchorMin.x = 0;
            rect->anchorMax.x = n;
        }
    if (handleRect)
        if (auto* rect = handleRect->getComponent<RectTransform>())
            rect->anchorMin.x = rect->anchorMax.x = n;
}

WL_REGISTER_CLASS(Slider);

}  // namespace wl
