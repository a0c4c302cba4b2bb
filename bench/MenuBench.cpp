// Loading the main menu headless: the scene the splash, the race's MENU button and the store's
// back button switch to. The race scene's load in the same run is the reference.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HeadlessGame.h"
#include "app/GameApp.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"

namespace {

// A quiet headless game of a returning player (first run done, tutorial finished, privacy
// accepted, a language chosen) on a fresh data dir named NAME.
std::unique_ptr<wl::GameApp> returningPlayer(const std::string& name) {
    auto app = wl::bench::headlessGame(name);
    wl::PreferenceStore& store = app->store();
    for (const char* key : {"Onetime", "Tutorial", "Privacypolicycheck", "isLanguageSelected"})
        store.setInt(key, 1);
    return app;
}

// Loads SCENE once per iteration and runs its components' starts untimed, as the frame after a
// switch does (without them every load queues its components again and the figure grows with
// the number of iterations).
void loadSteadily(benchmark::State& state, const std::string& scene) {
    auto app = returningPlayer("menu-load");
    wl::Engine& engine = app->engine();
    for (auto _ : state) {
        if (!engine.scenes().loadNow(scene)) state.SkipWithError(("cannot load " + scene).c_str());
        state.PauseTiming();
        engine.runPendingStarts();
        state.ResumeTiming();
    }
}

}  // namespace

static void BM_LoadMenuScene(benchmark::State& state) {
    loadSteadily(state, "MainMenu");
}
BENCHMARK(BM_LoadMenuScene)->Unit(benchmark::kMillisecond);

// The reference: the race scene, loaded the same way in the same run.
static void BM_LoadRaceSceneReference(benchmark::State& state) {
    loadSteadily(state, "GamePlay");
}
BENCHMARK(BM_LoadRaceSceneReference)->Unit(benchmark::kMillisecond);

// The first load of a run, with nothing parsed yet: a new game per iteration (untimed).
static void BM_LoadMenuSceneFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto app = returningPlayer("menu-first");
        state.ResumeTiming();
        if (!app->engine().scenes().loadNow("MainMenu"))
            state.SkipWithError("cannot load MainMenu");
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadMenuSceneFirstTime)->Unit(benchmark::kMillisecond)->Iterations(20);
