#include "app/WindowedLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <iostream>
#include <optional>
#include <string>

#include "app/FramePacer.h"
#include "app/GameApp.h"
#include "app/PlatformServices.h"
#include "app/ProcessUptime.h"
#include "app/console/Console.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "render/GameWindow.h"

namespace wl {

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// A frame longer than this (a stall, a debugger) advances the game by this much only, so the
// physics does not try to catch up with seconds at once.
constexpr double kLongestFrame = 0.25;
// The release file's value: above any display's refresh, so the display's own rate paces.
constexpr long long kDefaultMaxFps = 240;
constexpr long long kHighestMaxFps = 1000;
// A software renderer's rasteriser threads (the release file's value): enough to draw a paced
// 1280x720 race frame in a quarter of its slot.
constexpr long long kDefaultSoftwareThreads = 4;
constexpr long long kMostSoftwareThreads = 256;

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

// The windowed loop's pace (render.max_fps; 0 = as fast as it can), with one log line about it.
std::optional<FramePacer> pacerFor(const GameWindow& window, GameApp& app, std::string& error) {
    const long long maxFps = app.settings().getInt("render.max_fps", kDefaultMaxFps);
    if (maxFps < 0 || maxFps > kHighestMaxFps) {
        error = "render.max_fps must be 0 (unpaced) to " + std::to_string(kHighestMaxFps) +
                ", got " + std::to_string(maxFps);
        return std::nullopt;
    }
    const int refresh = window.refreshRate();
    const double rate = FramePacer::rateFor(int(maxFps), refresh, window.vsyncRequested());
    app.log().info(rate > 0 ? "frames: at most " + std::to_string(std::lround(rate)) +
                                  " a second (display " +
                                  (refresh > 0 ? std::to_string(refresh) + " Hz" : "rate unknown") +
                                  ", render.max_fps " + std::to_string(maxFps) + ")"
                            : std::string("frames: unpaced (render.max_fps 0)"));
    return FramePacer(rate);
}

// One log line when the game's first frame is on the screen: the start-up time players wait.
void reportFirstFrame(GameWindow& window, Log& log) {
    window.onFirstFrame([&log] {
        const double ms = millisecondsSinceProcessStart();
        if (ms >= 0) log.info("first frame drawn after " + std::to_string(std::lround(ms)) + " ms");
    });
}

}  // namespace

int runWindowed(GameApp& app) {
    const Options& options = app.options();
    GameWindow::Config config;
    config.width = options.width;
    config.height = options.height;
    config.fontFile = app.settings().getString("render.font", kDefaultFont);
    config.softwareMultisample = app.settings().getBool("render.software_msaa", false);
    const long long softwareThreads =
        app.settings().getInt("render.software_threads", kDefaultSoftwareThreads);
    if (softwareThreads < 0 || softwareThreads > kMostSoftwareThreads) {
        app.setUp();  // a run that cannot start says why first, as before
        std::cerr << "wakeline: render.software_threads must be 0 (one a core) to "
                  << kMostSoftwareThreads << ", got " << softwareThreads << "\n";
        return 2;
    }
    config.softwareThreads = int(softwareThreads);
    // The store, the engine and the services are set up while the window opens (the settings
    // are read above and not again until the set-up is done; the environment is set before
    // the thread starts).
    GameWindow::prepareEnvironment(config);
    std::future<void> setUp = std::async(std::launch::async, [&app] { app.setUp(); });
    std::string error;
    auto window = GameWindow::open(config, app.log(), error);
    setUp.get();  // what the set-up threw ends the run, as it did in the constructor
    if (!window) {
        std::cerr << "wakeline: " << error << "; use --headless to run without a window\n";
        return 2;
    }
    reportFirstFrame(*window, app.log());
    app.application().setFramesAreDrawn(true);
    openAudioDevice(app);
    ScreenSleep screenSleep;
    screenSleep.follow(app.application());
    Engine& engine = app.engine();
    if (options.script) {
        // In a window a script can photograph the game: "screenshot FILE" draws the current
        // frame again and writes it as PNG (a path relative to the working directory).
        app.addConsoleExtension([&](Console& console) {
            console.addCommand("screenshot", [&](const std::vector<Token>& args) {
                if (args.size() != 1) throw ScriptError("usage: screenshot FILE");
                std::string failure;
                if (!window->drawAndCapture(engine, args[0].text, failure))
                    throw ScriptError(failure);
            });
        });
        return app.runScript([&](double dt) {
            window->pollEvents(engine);
            app.frame(dt);
            screenSleep.follow(app.application());
            window->draw(engine);
        });
    }
    std::optional<FramePacer> pacer = pacerFor(*window, app, error);
    if (!pacer) {
        std::cerr << "wakeline: " << error << "\n";
        return 2;
    }
    app.start();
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
            if (!window->drawAndCapture(engine, *options.screenshot, error)) {
                std::cerr << "wakeline: " << error << "\n";
                return 1;
            }
            return 0;
        }
        window->draw(engine);
        pacer->wait();
    }
    return 0;
}

}  // namespace wl
