#pragma once

#include <memory>
#include <string>

namespace wl {

class Engine;

// The desktop window with its OpenGL 3.3 context.
class GameWindow {
public:
    // Null, with ERROR set, when no window can be opened (no display, no OpenGL 3.3).
    static std::unique_ptr<GameWindow> open(int width, int height, std::string& error);
    ~GameWindow();

    // Handles pending window and input events; false once the window was closed.
    bool pollEvents(Engine& engine);
    void draw(Engine& engine);

private:
    GameWindow() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace wl
