#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace wl {

class Engine;
class Log;

// The desktop window with its OpenGL 3.3 context: turns mouse, touch and key events into UI
// presses and key state, and draws the engine's world and UI.
class GameWindow {
public:
    struct Config {
        int width = 1280;
        int height = 720;
        std::filesystem::path fontFile;
        bool vsync = true;
        // Multisampling on a software renderer too, where it costs several times the frame.
        bool softwareMultisample = false;
        // Rasteriser threads of Mesa's software renderer (llvmpipe); 0 leaves it one a core.
        // LP_NUM_THREADS set in the environment wins.
        int softwareThreads = 0;
    };

    // Null, with ERROR set, when no window can be opened (no display, no OpenGL 3.3).
    static std::unique_ptr<GameWindow> open(const Config& config, Log& log, std::string& error);
    // The environment variables the driver reads for CONFIG (open() sets them too): for a
    // caller that starts other threads before opening the window, since setting the
    // environment while another thread reads it is not safe.
    static void prepareEnvironment(const Config& config);
    ~GameWindow();

    // Handles pending window and input events; false once the window was closed.
    bool pollEvents(Engine& engine);
    // Draws a frame and shows it; with SCREENSHOT, also writes it to that PNG (false and
    // ERROR set when that fails). The frame is read back before it is shown and encoded after;
    // a first frame is shown once before that, so its report leaves the capture out.
    void draw(Engine& engine);
    bool drawAndCapture(Engine& engine, const std::filesystem::path& screenshot,
                        std::string& error);
    // SHOWN runs once, right after the first frame reaches the screen.
    void onFirstFrame(std::function<void()> shown) { firstFrame_ = std::move(shown); }
    // Clears the window and shows it, drawing nothing (a yardstick for benchmarks).
    void drawEmpty();
    glm::ivec2 drawableSize() const;
    // The refresh rate of the display the window is on, in hertz; 0 when the display does not say.
    int refreshRate() const;
    // Whether the driver accepted waiting for the display's refresh on each swap (it may still not
    // honour it: a software renderer, some drivers).
    bool vsyncRequested() const;

private:
    GameWindow();
    void show();

    std::function<void()> firstFrame_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace wl
