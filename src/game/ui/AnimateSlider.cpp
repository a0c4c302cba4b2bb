/*
 * Runs a fill-up from a repeating timer: onEnable resets the counters and finds the bar's parts,
 * and RepeatSlider then moves i up and j down until it cancels its own timer.
 */
#include "game/ui/AnimateSlider.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace wl {

void AnimateSlider::describe(Registry& registry) {
    registry.add<AnimateSlider>("AnimateSlider")
        .WL_FIELD(Hower)
        .WL_FIELD(BarFill)
        .WL_FIELD(Filup)
        .WL_FIELD(i)
        .WL_FIELD(j)
        .op("RepeatSlider", &AnimateSlider::RepeatSlider);
}

void AnimateSlider::onEnable() {
    setHighlightOpacity(1);
    i = 0;
    j = 1;
    if (Hower) Hower->setActive(true);
    BarFill = gameObject().getComponent<Image>();
    const auto& children = gameObject().children();
    Filup = children.empty() ? nullptr : children.front()->getComponent<Slider>();
    // A timer left from an earlier enabling would step the same i twice as fast.
    cancelInvoke("RepeatSlider");
    RepeatSlider();
    invokeRepeating("RepeatSlider", kStepSeconds, kStepSeconds);
}

void AnimateSlider::RepeatSlider() {
    if (i <= 1) {
        i += 0.1f;
        if (BarFill) BarFill->fillAmount = i;
        if (Filup) Filup->value = i;
    } else {
        if (Hower) Hower->setActive(false);
        cancelInvoke();
    }
    // Steps 8, 9 and 10 (i about 0.8, 0.9 and 1.0) take j to about 0.7, 0.4 and 0.1; the stopping
    // step makes it -0.2, which setHighlightOpacity raises to 0.
    if (i > 0.75f) {
        j -= 0.3f;
        setHighlightOpacity(j);
    }
}

void AnimateSlider::setHighlightOpacity(float opacity) {
    if (!Hower) return;
    if (auto* image = Hower->getComponent<Image>()) image->color.a = std::max(opacity, 0.0f);
}

WL_REGISTER_CLASS(AnimateSlider);

}  // namespace wl
