#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace wl {

class Engine;

// The keys the game reads. Back is Escape on the desktop and the back key on a phone.
enum class Key { Back, Space, N, Return, Left, Right, Up, Down, Count };

// Key state for game code, fed by the window (or a script) before each frame:
// backPressed() / pressed() say whether the key went down during this frame, held() whether it
// is down now. The app calls endFrame() after every frame.
class Input {
public:
    void keyDown(Key key);
    void keyUp(Key key);
    // Pressed and released within one frame (a script's tap).
    void tap(Key key);
    void releaseAll();
    // Takes this frame's press of KEY away from the game (a screen in front of it used it).
    void consumePress(Key key) { pressed_[index(key)] = false; }
    void endFrame();

    bool held(Key key) const { return held_[index(key)]; }
    bool pressed(Key key) const { return pressed_[index(key)]; }
    bool backPressed() const { return pressed(Key::Back); }

    // "back", "space", "n", ... ; none for an unknown name.
    static std::optional<Key> keyNamed(std::string_view name);
    // The engine's input, or one that never sees a key when the app provided none.
    static const Input& of(const Engine& engine);

private:
    static size_t index(Key key) { return static_cast<size_t>(key); }

    std::array<bool, size_t(Key::Count)> held_{};
    std::array<bool, size_t(Key::Count)> pressed_{};
    std::array<bool, size_t(Key::Count)> releaseAfterFrame_{};
};

}  // namespace wl
