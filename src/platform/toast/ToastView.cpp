/*
 * Mirrors the toast queue's current entry into the scene's objects every frame and keeps no timing
 * of its own. awake() has to save the scene's colours before update() first overwrites them.
 */
#include "platform/toast/ToastView.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/toast/ToastQueue.h"

namespace wl {

namespace {

Color withOpacity(Color color, float opacity) {
    color.a *= opacity;
    return color;
}

}  // namespace

void ToastView::describe(Registry& registry) {
    registry.add<ToastView>("ToastView").WL_FIELD(box).WL_FIELD(label).WL_FIELD(background);
}

void ToastView::awake() {
    if (label) labelColor_ = label->color;
    if (background) backgroundColor_ = background->color;
    if (box) box->setActive(false);
}

void ToastView::update() {
    const auto* toasts = engine().service<ToastQueue>();
    // A missing queue is treated like an empty one, so the box simply stays hidden.
    const auto shown = toasts ? toasts->current() : std::nullopt;
    if (box && box->activeSelf() != shown.has_value()) box->setActive(shown.has_value());
    if (!shown) return;
    const float opacity = shown->opacity();
    if (label) {
        label->text = shown->text;
        // Starts from the saved colour each time; scaling the label's present colour would
        // compound, an opacity of 0.5 on two frames giving 0.25.
        label->color = withOpacity(labelColor_, opacity);
    }
    if (background) background->color = withOpacity(backgroundColor_, opacity);
}

WL_REGISTER_CLASS(ToastView);

}  // namespace wl
