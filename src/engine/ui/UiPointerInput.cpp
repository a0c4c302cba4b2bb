/*
 * Follows each pointer from press to release and acts on the button or slider it went down on.
 * pointerDown records a Press, pointerMove drags its slider, and pointerUp ends it and may click
 * its button. The stored pointers can outlive their components, so later calls ask live before
 * using one.
 */
#include "engine/ui/UiPointerInput.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRaycaster.h"

namespace wl {

namespace {

template <class T>
T* nearestUp(GameObject* object) {
    // A disabled component is passed over and the search goes on to the ancestors.
    for (GameObject* o = object; o; o = o->parent())
        if (T* found = o->getComponent<T>(); found && found->enabled()) return found;
    return nullptr;
}

template <class T>
bool inWorld(const Engine& engine, const T* component) {
    if (!component) return false;
    bool found = false;
    engine.forEachLiveObject([&](GameObject& o) {
        // Compares addresses without dereferencing component, which may already be destroyed.
        for (Component* c : o.components())
            if (c == component) found = true;
    });
    return found;
}

}  // namespace

bool UiPointerInput::live(const Button* button) const {
    return inWorld(engine_, button);
}
bool UiPointerInput::live(const Slider* slider) const {
    return inWorld(engine_, slider);
}

void UiPointerInput::pointerDown(int pointer, glm::vec2 point, glm::vec2 screenSize) {
    // A second press with the same id and no release between would otherwise leave the old button
    // held.
    if (auto old = presses_.find(pointer); old != presses_.end()) {
        release(old->second);
        presses_.erase(old);
    }
    GameObject* hit = UiRaycaster::topmostAt(UiLayout(screenSize), engine_.roots(), point);
    if (!hit) return;
    Press press;
    if (Button* button = nearestUp<Button>(hit); button && !button->stateRefusal()) {
        press.button = button;
        button->setHeld(true);
    }
    // Looked up apart from the button, so one press can hold both. The drag moves the value to the
    // pressed point at once.
    if (Slider* slider = nearestUp<Slider>(hit); slider && slider->interactable) {
        press.slider = slider;
        drag(*slider, point, screenSize);
    }
    if (press.button || press.slider) presses_[pointer] = press;
}

void UiPointerInput::pointerMove(int pointer, glm::vec2 point, glm::vec2 screenSize) {
    auto it = presses_.find(pointer);
    if (it == presses_.end() || !it->second.slider) return;
    // There is no hit test here, so a drag goes on outside the slider and the value stops at the
    // ends.
    if (live(it->second.slider)) drag(*it->second.slider, point, screenSize);
}

void UiPointerInput::pointerUp(int pointer, glm::vec2 point, glm::vec2 screenSize) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    const Press press = it->second;
    // Erased before the click, so the map no longer holds this press while click runs.
    presses_.erase(it);
    release(press);
    // The button may have been destroyed or begun to refuse since the press, so both are checked
    // again.
    if (!press.button || !live(press.button) || press.button->stateRefusal()) return;
    GameObject* hit = UiRaycaster::topmostAt(UiLayout(screenSize), engine_.roots(), point);
    if (hit && nearestUp<Button>(hit) == press.button) press.button->click();
}

void UiPointerInput::cancelAll() {
    for (const auto& [pointer, press] : presses_) release(press);
    presses_.clear();
}

void UiPointerInput::release(const Press& press) {
    if (press.button && live(press.button)) press.button->setHeld(false);
}

void UiPointerInput::drag(Slider& slider, glm::vec2 point, glm::vec2 screenSize) {
    const auto rect = UiLayout(screenSize).rectOf(slider.gameObject());
    if (!rect || rect->size.x <= 0) return;
    // For a slider starting at x = 200 and 400 wide, a point at 300 gives 0.25.
    slider.setNormalizedValue((point.x - rect->min.x) / rect->size.x);
}

}  // namespace wl
