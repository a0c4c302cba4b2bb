#include "app/WindowedLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <ctime>
#include <unistd.h>
#include <sstream>
#include <iostream>
#include <optional>

#include "app/GameApp.h"
#include "app/PlatformServices.h"
#include "engine/runtime/Engine.h"
#include "render/GameWindow.h"

namespace wl {

namespace {
double tmpSinceStart() {
    std::ifstream in("/proc/self/stat"); std::string all((std::istreambuf_iterator<char>(in)), {});
    std::istringstream rest(all.substr(all.rfind(')') + 2)); std::string f; unsigned long long st=0;
    for (int i = 3; i <= 22; ++i) { rest >> f; if (i == 22) st = std::stoull(f); }
    timespec now{}; clock_gettime(CLOCK_BOOTTIME, &now);
    return (double(now.tv_sec) + now.tv_nsec * 1e-9 - double(st) / double(sysconf(_SC_CLK_TCK))) * 1000;
}
#define TMARK(x) std::cerr << "TMARK " << x << " " << tmpSinceStart() << "\n"

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// A frame longer than this (a stall, a debugger) advances the game by this much only, so the
// physics does not try to catch up with seconds at once.
constexpr double kLongestFrame = 0.25;

// Follows Application::screenMaySleep with SDL's screen saver switch (SDL keeps the screen
// awake while a window is open unless told otherwise).
class ScreenSleep {
public:
    void follow(const Application& application) {
        const bool maySleep = application.screenMaySleep();
        if (applied_ && *applied_ == maySleep) return;
        if (maySleep)
            SDL_EnableScreenSaver();
        else
            SDL_DisableScreenSaver();
        applied_ = maySleep;
    }

private:
    std::optional<bool> applied_;
};

}  // namespace

int runWindowed(GameApp& app) {
    const Options& options = app.options();
    GameWindow::Config config;
    config.width = options.width;
    config.height = options.height;
    config.fontFile = app.settings().getString("render.font", kDefaultFont);
    TMARK("runWindowed");
    std::string error;
    auto window = GameWindow::open(config, app.log(), error);
    if (!window) {
        std::cerr << "wakeline: " << error << "; use --headless to run without a window\n";
        return 2;
    }
    TMARK("window");
    app.application().setFramesAreDrawn(true);
    openAudioDevice(app);
    TMARK("audio");
    ScreenSleep screenSleep;
    screenSleep.follow(app.application());
    Engine& engine = app.engine();
    if (options.script) {
        return app.runScript([&](double dt) {
            window->pollEvents(engine);
            app.frame(dt);
            screenSleep.follow(app.application());
            window->draw(engine);
        });
    }
    app.start();
    TMARK("scene");
    bool firstT=true;
    double played = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!app.application().quitRequested() && window->pollEvents(engine)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt =
            std::min(kLongestFrame, double(now - last) / double(SDL_GetPerformanceFrequency()));
        last = now;
        app.frame(dt);
        screenSleep.follow(app.application());
        played += dt;
        if (options.screenshot && played >= options.screenshotAt) {
            TMARK("capture-begin");
            if (!window->drawAndCapture(engine, *options.screenshot, error)) {
                std::cerr << "wakeline: " << error << "\n";
                return 1;
            }
            return 0;
        }
        window->draw(engine);
        if (firstT) { TMARK("firstswap"); firstT=false; }
    }
    return 0;
}

}  // namespace wl
