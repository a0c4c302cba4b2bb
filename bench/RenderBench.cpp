// Drawing cost under a real GL context (run under xvfb-run; Mesa's llvmpipe when there is no
// GPU): a frame of the game's splash scene (the title over a water backdrop; the fixture
// showcase splash when the game has none), of the loading screen, of the race and of the main
// menu (also with a dialog coming in), against an empty frame (clear and swap only) in the same
// run; and the time from starting the game process to its
// first drawn frame, as the game itself reports it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "game/ads/AdsLoader.h"
#include "platform/ads/AdNetworks.h"
#include "engine/ui/Button.h"
#include "render/GameWindow.h"

extern char** environ;

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path kAssets = WL_DEFAULT_ASSET_DIR;

std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("wakeline-bench-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The scene folders that make "Splash" the game's own splash, or the fixture's.
std::vector<std::filesystem::path> splashSceneDirs() {
    if (std::filesystem::exists(kAssets / "scenes" / "Splash.json")) return {};
    return {WL_BENCH_SCENE_DIR};
}

struct Rig {
    std::unique_ptr<wl::GameApp> app;
    std::unique_ptr<wl::GameWindow> window;
};

// A game with a window on SCENE from SCENEDIRS (then the game's own); none without a display.
Rig openRig(benchmark::State& state, int quality, std::vector<std::filesystem::path> sceneDirs,
            const std::string& scene) {
    Rig rig;
    wl::Options options;
    options.dataDir = scratch("render");
    options.assetDir = kAssets;
    options.extraSceneDirs = std::move(sceneDirs);
    rig.app = std::make_unique<wl::GameApp>(options);
    rig.app->log().setEchoToStderr(false);
    rig.app->application().setQualityLevel(quality);
    wl::GameWindow::Config config;
    config.fontFile = kFont;
    config.vsync = false;
    std::string error;
    rig.window = wl::GameWindow::open(config, rig.app->log(), error);
    if (!rig.window) {
        state.SkipWithError(("needs a display (run under xvfb-run): " + error).c_str());
        return rig;
    }
    rig.app->application().setFramesAreDrawn(true);
    if (!rig.app->engine().scenes().loadNow(scene)) {
        state.SkipWithError(("cannot load the scene " + scene).c_str());
        rig.window.reset();
    }
    return rig;
}

// Advances the game by 1/60 s and draws it, each iteration. SCENE is loaded again (untimed)
// every two game seconds, before a splash's wait runs out and it moves on to the next scene:
// every frame measured is one of SCENE.
void drawFrames(benchmark::State& state, Rig& rig, const std::string& scene) {
    constexpr int kFramesPerVisit = 120;
    wl::Engine& engine = rig.app->engine();
    int frames = 0;
    for (auto _ : state) {
        if (++frames % kFramesPerVisit == 0 || engine.scenes().activeSceneName() != scene) {
            state.PauseTiming();
            engine.scenes().loadNow(scene);
            state.ResumeTiming();
        }
        rig.window->pollEvents(engine);
        rig.app->frame(1.0 / 60);
        rig.window->draw(engine);
    }
}

// Each iteration is a round of a hundred empty frames and a hundred of DRAWFRAME (after an
// untimed PREPARE). Each frame is timed on its own: a round's figure is its median frame, which
// the odd frame stalled by the rest of the machine does not move. Reports the median over the
// rounds of each kind's figure and of their ratio within a round; interleaving the two keeps a
// machine's drifting load out of their comparison.
template <class Prepare, class DrawFrame>
void compareWithEmpty(benchmark::State& state, Rig& rig, Prepare prepare, DrawFrame drawFrame) {
    using Clock = std::chrono::steady_clock;
    constexpr int kFrames = 100;
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const auto timeRound = [&](auto&& draw) {
        std::vector<double> frames;
        for (int i = 0; i < kFrames; ++i) {
            const auto start = Clock::now();
            draw();
            frames.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        return median(frames);
    };
    std::vector<double> empty, drawn, ratios;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        empty.push_back(timeRound([&] { rig.window->drawEmpty(); }));
        drawn.push_back(timeRound(drawFrame));
        ratios.push_back(drawn.back() / empty.back());
    }
    state.counters["empty_ms"] = median(empty);
    state.counters["frame_ms"] = median(drawn);
    state.counters["ratio"] = median(ratios);
}

}  // namespace

static void BM_EmptyFrame(benchmark::State& state) {
    Rig rig = openRig(state, 2, splashSceneDirs(), "Splash");
    if (!rig.window) return;
    for (auto _ : state) rig.window->drawEmpty();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Quality level as the argument.
static void BM_SplashFrame(benchmark::State& state) {
    Rig rig = openRig(state, int(state.range(0)), splashSceneDirs(), "Splash");
    if (rig.window) drawFrames(state, rig, "Splash");
}
BENCHMARK(BM_SplashFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The splash against the empty frame, interleaved (see compareWithEmpty).
static void BM_SplashOverEmpty(benchmark::State& state) {
    Rig rig = openRig(state, 2, splashSceneDirs(), "Splash");
    if (!rig.window) return;
    wl::Engine& engine = rig.app->engine();
    compareWithEmpty(
        state, rig, [&] { engine.scenes().loadNow("Splash"); },
        [&] {
            rig.window->pollEvents(engine);
            rig.app->frame(1.0 / 60);
            rig.window->draw(engine);
        });
}
BENCHMARK(BM_SplashOverEmpty)->Unit(benchmark::kMillisecond)->Iterations(30);

// The loading screen prefab on its own, at the game's default quality.
static void BM_LoadingFrame(benchmark::State& state) {
    if (!std::filesystem::exists(kAssets / "scenes" / "prefabs" / "Loading.json")) {
        state.SkipWithError("the game has no loading screen prefab");
        return;
    }
    const auto dir = scratch("loading");
    std::ofstream(dir / "LoadingScreen.json")
        << R"({"objects": [{"name": "Loading", "prefab": "Loading"}]})";
    Rig rig = openRig(state, 2, {dir}, "LoadingScreen");
    if (rig.window) drawFrames(state, rig, "LoadingScreen");
}
BENCHMARK(BM_LoadingFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A frame of the race while both boats are under way (the HUD, the course, sprays, both boats),
// at the game's default quality. The race is loaded and run up to the launch untimed, and again
// every 200 frames, before it reaches the finish.
namespace {

// The game at the launch of a race (the tutorial finished, season 1), with a window.
Rig openRaceRig(benchmark::State& state) {
    Rig rig = openRig(state, 2, {}, "Splash");
    if (!rig.window) return rig;
    rig.app->store().setInt("Tutorial", 1);
    rig.app->store().setInt("seasonSelected", 1);
    rig.app->store().setInt("AIBoatSpeed", 215);
    return rig;
}

// Loads the race and runs it, undrawn, up to the launch.
void runToTheLaunch(Rig& rig) {
    wl::Engine& engine = rig.app->engine();
    engine.setTimeScale(1);
    engine.scenes().loadNow("GamePlay");
    for (int i = 0; i < 60 * 14; ++i) rig.app->frame(1.0 / 60);
}

void drawRaceFrame(Rig& rig) {
    rig.window->pollEvents(rig.app->engine());
    rig.app->frame(1.0 / 60);
    rig.window->draw(rig.app->engine());
}

}  // namespace

static void BM_RaceFrame(benchmark::State& state) {
    Rig rig = openRaceRig(state);
    if (!rig.window) return;
    runToTheLaunch(rig);
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 200 == 0) {
            state.PauseTiming();
            runToTheLaunch(rig);
            state.ResumeTiming();
        }
        drawRaceFrame(rig);
    }
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The race frame against the empty frame, interleaved (see compareWithEmpty).
static void BM_RaceOverEmpty(benchmark::State& state) {
    Rig rig = openRaceRig(state);
    if (!rig.window) return;
    compareWithEmpty(
        state, rig, [&] { runToTheLaunch(rig); }, [&] { drawRaceFrame(rig); });
}
BENCHMARK(BM_RaceOverEmpty)->Unit(benchmark::kMillisecond)->Iterations(20);

// A frame of the main menu's main screen (the top bar, the buttons, the cross-promotion panel,
// the boat on the water) for a returning player, at the game's default quality.
namespace {

Rig openMenuRig(benchmark::State& state) {
    Rig rig = openRig(state, 2, {}, "Splash");
    if (!rig.window) return rig;
    for (const char* key : {"Onetime", "Tutorial", "Privacypolicycheck", "isLanguageSelected"})
        rig.app->store().setInt(key, 1);
    // The menu applies the stored quality: the splash's and the race's level.
    rig.app->store().setInt("qualitysetting", 2);
    rig.app->engine().scenes().loadNow("MainMenu");
    return rig;
}

}  // namespace

static void BM_MenuFrame(benchmark::State& state) {
    Rig rig = openMenuRig(state);
    if (rig.window) drawFrames(state, rig, "MainMenu");
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The menu frame against the empty frame, interleaved (see compareWithEmpty).
static void BM_MenuOverEmpty(benchmark::State& state) {
    Rig rig = openMenuRig(state);
    if (!rig.window) return;
    wl::Engine& engine = rig.app->engine();
    compareWithEmpty(
        state, rig, [&] { engine.scenes().loadNow("MainMenu"); },
        [&] {
            rig.window->pollEvents(engine);
            rig.app->frame(1.0 / 60);
            rig.window->draw(engine);
        });
}
BENCHMARK(BM_MenuOverEmpty)->Unit(benchmark::kMillisecond)->Iterations(30);

// The menu with a dialog coming in, frame after frame (opened again every 0.45 s, so it is
// always sliding and easing in), against the empty frame, interleaved: the settings panel, the
// largest of the menu's dialogs, and the exit confirmation, a common small one.
static void BM_MenuPanelOverEmpty(benchmark::State& state, const char* panelPath) {
    Rig rig = openMenuRig(state);
    if (!rig.window) return;
    wl::Engine& engine = rig.app->engine();
    int frame = 0;
    compareWithEmpty(
        state, rig, [&] { engine.scenes().loadNow("MainMenu"); },
        [&] {
            if (frame++ % 27 == 0)
                if (wl::GameObject* panel = engine.find(panelPath)) {
                    panel->setActive(false);
                    panel->setActive(true);
                }
            rig.window->pollEvents(engine);
            rig.app->frame(1.0 / 60);
            rig.window->draw(engine);
        });
    state.counters["tweens"] = double(engine.tweens().count());
}
BENCHMARK_CAPTURE(BM_MenuPanelOverEmpty, Settings, "Canvas/SettingsPanel")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(BM_MenuPanelOverEmpty, Exit, "Canvas/ExitDialog")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

namespace {

// The figure of the game's "first frame drawn after N ms" line in LOG, or -1.
double reportedFirstFrame(const std::filesystem::path& log) {
    std::ifstream in(log);
    const std::regex line(R"(first frame drawn after (\d+) ms)");
    std::smatch match;
    for (std::string text; std::getline(in, text);)
        if (std::regex_search(text, match, line)) return std::stod(match[1]);
    return -1;
}

}  // namespace

// Process start to its first frame on the screen, on a fresh data dir (a first start), as the
// game measures it from the process's start time; the game then writes that frame and exits.
static void BM_StartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    const auto dir = scratch("start");
    const std::string data = (dir / "data").string(), shot = (dir / "first.png").string();
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        std::vector<std::string> args = {WL_GAME_BINARY, "--data-dir", data, "--screenshot",
                                         shot,           "--at",       "0"};
        for (const auto& sceneDir : splashSceneDirs())
            args.insert(args.end(), {"--scene-dir", sceneDir.string()});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const double ms = reportedFirstFrame(std::filesystem::path(data) / "wakeline.log");
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || ms < 0) {
            state.SkipWithError("the game did not exit cleanly after reporting its first frame");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A test interstitial on show over the race (AdMob's, asked for from the pause): the ad's frame
// against the empty frame, interleaved (see compareWithEmpty). The race beneath runs on.
static void BM_AdOverlayOverEmpty(benchmark::State& state) {
    Rig rig = openRaceRig(state);
    if (!rig.window) return;
    wl::Engine& engine = rig.app->engine();
    compareWithEmpty(
        state, rig,
        [&] {
            runToTheLaunch(rig);
            auto* networks = engine.service<wl::AdNetworks>();
            networks->stage().close();
            networks->network("admob")->setScriptedFill(wl::AdKind::Interstitial, true);
            if (auto* ads = wl::AdsLoader::instance(engine)) ads->ShowAdmob_Onnly();
            if (!networks->stage().current()) state.SkipWithError("no test ad went on show");
        },
        [&] { drawRaceFrame(rig); });
}
BENCHMARK(BM_AdOverlayOverEmpty)->Unit(benchmark::kMillisecond)->Iterations(20);
// The menu with the showroom open (the boat store's first boat on its turntable and stand, its
// information panel, the store's buttons), the showroom camera arrived at its stop, against the
// empty frame, interleaved (see compareWithEmpty).
static void BM_ShowroomOverEmpty(benchmark::State& state) {
    Rig rig = openMenuRig(state);
    if (!rig.window) return;
    wl::Engine& engine = rig.app->engine();
    const auto openShowroom = [&] {
        engine.scenes().loadNow("MainMenu");
        rig.app->frame(1.0 / 60);
        for (const char* step :
             {"Canvas/MainScreen/StoreBtn", "Canvas/BoatStore/Season/Tiles/StoreSeason1"}) {
            for (wl::Component* c : engine.find(step)->components())
                if (auto* button = dynamic_cast<wl::Button*>(c)) button->click();
        }
        for (int i = 0; i < 150; ++i) rig.app->frame(1.0 / 60);
    };
    compareWithEmpty(state, rig, openShowroom, [&] {
        rig.window->pollEvents(engine);
        rig.app->frame(1.0 / 60);
        rig.window->draw(engine);
    });
}
BENCHMARK(BM_ShowroomOverEmpty)->Unit(benchmark::kMillisecond)->Iterations(30);
