#pragma once

#include <glm/vec2.hpp>
#include <map>

namespace wl {

class Button;
class Engine;
class GameObject;
class Slider;

// Turns pointer presses (mouse or fingers, by pointer id) into UI actions. A press goes to the
// topmost raycast target; the button on it (or its nearest ancestor button) is held while the
// pointer stays down, and clicks when the pointer is released over the same button. A press on
// a slider drags its value. Points are screen pixels with the origin at the lower-left corner.
class UiPointerInput {
public:
    explicit UiPointerInput(Engine& engine) : engine_(engine) {}

    void pointerDown(int pointer, glm::vec2 point, glm::vec2 screenSize);
    void pointerMove(int pointer, glm::vec2 point, glm::vec2 screenSize);
    void pointerUp(int pointer, glm::vec2 point, glm::vec2 screenSize);
    // Forgets every press without clicking (the window lost focus).
    void cancelAll();

private:
    struct Press {
        Button* button = nullptr;
        Slider* slider = nullptr;
    };

    // Only components still in the running world are touched: a scene switch may have
    // destroyed what a pointer went down on.
    bool live(const Button* button) const;
    bool live(const Slider* slider) const;
    void drag(Slider& slider, glm::vec2 point, glm::vec2 screenSize);
    void release(const Press& press);

    Engine& engine_;
    std::map<int, Press> presses_;
};

}  // namespace wl
