#include "app/web/BrowserLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/PlatformServices.h"
#include "app/web/ProfileStorage.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "render/GameWindow.h"

namespace wl {

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// A frame longer than this (a tab in the background, a stall) advances the game by this much
// only, so the physics does not try to catch up with seconds at once.
constexpr double kLongestFrame = 0.25;

// What the browser's frame callback works on; lives as long as the page.
struct BrowserRun {
    GameApp& app;
    ProfileStorage& storage;
    std::unique_ptr<GameWindow> window;
    double lastMs = 0;
    bool firstFrame = true;
};

// The page cannot close itself: a quit ends the loop and says so where the game was.
void showEnded() {
    EM_ASM({
        const message = document.getElementById('message');
        if (message) {
            message.textContent = 'Thanks for playing Wakeline. Reload the page to play again.';
            message.style.display = 'flex';
        }
    });
}

void browserFrame(void* argument) {
    auto& run = *static_cast<BrowserRun*>(argument);
    Engine& engine = run.app.engine();
    const double nowMs = emscripten_get_now();
    const double dt = run.firstFrame ? 0.0 : std::min(kLongestFrame, (nowMs - run.lastMs) / 1000);
    run.lastMs = nowMs;
    if (!run.window->pollEvents(engine) || run.app.application().quitRequested()) {
        emscripten_cancel_main_loop();
        showEnded();
        return;
    }
    run.app.frame(dt);
    run.storage.writeBackChanges();
    run.window->draw(engine);
    if (run.firstFrame) {
        // The time from the page's start (its navigation) to the game's first frame.
        const double sincePageStart = EM_ASM_DOUBLE({ return performance.now(); });
        run.app.log().info("first frame drawn after " +
                           std::to_string(std::lround(sincePageStart)) + " ms");
        run.firstFrame = false;
    }
}

}  // namespace

int runInBrowser(GameApp& app, ProfileStorage& storage) {
    const Options& options = app.options();
    GameWindow::Config config;
    config.width = options.width;
    config.height = options.height;
    config.fontFile = app.settings().getString("render.font", kDefaultFont);
    std::string error;
    auto window = GameWindow::open(config, app.log(), error);
    if (!window) {
        std::cerr << "wakeline: " << error << "\n";
        return 2;
    }
    app.application().setFramesAreDrawn(true);
    openAudioDevice(app);
    app.start();
    // Lives as long as the page: the browser calls the frame after this function is gone.
    auto* run = new BrowserRun{app, storage, std::move(window)};
    run->lastMs = emscripten_get_now();
    // 0 frames a second: paced by the browser's display refresh (requestAnimationFrame).
    emscripten_set_main_loop_arg(&browserFrame, run, 0, false);
    return 0;
}

}  // namespace wl
