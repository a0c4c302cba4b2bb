// Drawing cost under a real GL context (run under xvfb-run; Mesa's llvmpipe when there is no
// GPU): a frame of a splash-like scene (sky, water, boats, props, spray, title and buttons at
// 1280x720) against an empty frame (clear and swap only) in the same run, and the time from
// starting the game process to its first drawn frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "render/GameWindow.h"

extern char** environ;

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("wakeline-bench-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct Rig {
    std::unique_ptr<wl::GameApp> app;
    std::unique_ptr<wl::GameWindow> window;
};

// A game on the fixture splash scene with a window; none when there is no display.
Rig openRig(benchmark::State& state, int quality) {
    Rig rig;
    wl::Options options;
    options.dataDir = scratch("render");
    options.assetDir = WL_DEFAULT_ASSET_DIR;
    if (!getenv("WLX_REAL")) options.extraSceneDirs = {WL_BENCH_SCENE_DIR};
    rig.app = std::make_unique<wl::GameApp>(options);
    rig.app->log().setEchoToStderr(false);
    rig.app->application().setQualityLevel(quality);
    wl::GameWindow::Config config;
    config.fontFile = kFont;
    config.vsync = false;
    std::string error;
    rig.window = wl::GameWindow::open(config, rig.app->log(), error);
    if (!rig.window)
        state.SkipWithError(("needs a display (run under xvfb-run): " + error).c_str());
    else
        rig.app->start();
    return rig;
}

}  // namespace

static void BM_EmptyFrame(benchmark::State& state) {
    Rig rig = openRig(state, 2);
    if (!rig.window) return;
    for (auto _ : state) rig.window->drawEmpty();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Quality level as the argument; each frame advances the game by 1/60 s and draws it.
static void BM_SplashFrame(benchmark::State& state) {
    Rig rig = openRig(state, int(state.range(0)));
    if (!rig.window) return;
    wl::Engine& engine = rig.app->engine();
    for (auto _ : state) {
        rig.window->pollEvents(engine);
        rig.app->frame(1.0 / 60);
        rig.window->draw(engine);
    }
}
BENCHMARK(BM_SplashFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Process start to its first frame on the screen: the game writes that frame as a PNG and
// exits, so the figure is an upper bound (it includes writing the file and shutting down).
static void BM_StartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    const auto dir = scratch("start");
    const std::string shot = (dir / "first.png").string();
    for (auto _ : state) {
        const std::string data = (dir / "data").string();
        std::filesystem::remove_all(data);
        std::vector<std::string> args = {
            WL_GAME_BINARY, "--data-dir", data, "--scene-dir", WL_BENCH_SCENE_DIR, "--screenshot",
            shot,           "--at",       "0"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const auto begin = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not exit cleanly");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
