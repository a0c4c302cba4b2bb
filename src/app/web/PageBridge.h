#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace wl {

class GameApp;

// The game's side of what it and its page tell each other between frames (the page's side is
// web/page-bridge.js): the browser's Back button pressed since the last frame is the game's back
// key, and a test's questions (a console line, where a UI element is) are answered after the
// frame, against the running game.
class PageBridge {
public:
    explicit PageBridge(GameApp& app);

    // Before the frame: a Back press since the last frame is the back key, tapped.
    void passBackPresses();
    // After the frame: answers the page's questions; SCREEN is the canvas's size in pixels.
    void answerQuestions(glm::vec2 screen);
    // The game quit: the browser's Back leaves the page again.
    void gameEnded();

private:
    std::string answerConsoleLine(const std::string& line);
    std::string answerElement(const std::string& path, glm::vec2 screen);

    GameApp& app_;
};

}  // namespace wl
