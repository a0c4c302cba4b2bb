// One whole seeded race on the test track, headless at 60 frames per second and twice real
// speed: both boats' physics, buoyancy, the finish volume, the built-in driver. The
// "simulated_per_wall" counter is game seconds raced per second of wall time.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/race/track/DragStrip.h"

static void BM_SeededRace(benchmark::State& state) {
    const wl::DragStrip strip(WL_DEFAULT_ASSET_DIR "/scenes");
    wl::DragRace race;
    race.player = {870, 240, 1000};
    race.opponent = {1000, 215, 1000};
    double simulated = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        race.seed = seed++;
        const wl::DragRaceResult result = strip.run(race);
        benchmark::DoNotOptimize(result.playerTime);
        simulated += result.gameSeconds;
    }
    state.counters["simulated_per_wall"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SeededRace)->Unit(benchmark::kMillisecond);

// The real race scene, headless, from scene load to the result dialog: every race component,
// the HUD, the dressing, the built-in driver, on a fresh profile that has finished the tutorial.
// "simulated_per_wall" is game seconds per second of wall time.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "app/GameApp.h"
#include "engine/object/GameObject.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"

static bool resultDialogShown(wl::Engine& engine) {
    const wl::GameObject* dialog = engine.find("Canvas/HUD/LevelCompleteDialog");
    return dialog && dialog->activeInHierarchy();
}

enum class LoadTimed { Yes, No };

// Game seconds per wall second of one race on APP, from the scene load to the result dialog;
// the load itself is timed or not.
static double raceOnce(benchmark::State& state, wl::GameApp& app, LoadTimed load) {
    wl::Engine& engine = app.engine();
    const auto loadRace = [&engine] {
        engine.setTimeScale(1);
        engine.scenes().loadNow("GamePlay");
    };
    if (load == LoadTimed::No) {
        state.PauseTiming();
        loadRace();
        state.ResumeTiming();
    }
    const double before = engine.time().time;
    const auto start = std::chrono::steady_clock::now();
    if (load == LoadTimed::Yes) loadRace();
    for (int frame = 0; frame < 60 * 120 && !resultDialogShown(engine); ++frame)
        app.frame(1.0 / 60);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!resultDialogShown(engine)) state.SkipWithError("the race did not reach its result");
    return (engine.time().time - before) / wall.count();
}

// Races the race scene once an iteration on a fresh profile that has finished the tutorial
// (data dir NAME). Each race is timed on its own and the median race reported as
// "simulated_per_wall": on a shared machine the odd race stalled by others moves a mean.
static void benchRaces(benchmark::State& state, const std::string& name, LoadTimed load) {
    auto game = wl::bench::headlessGame(name, true);
    wl::PreferenceStore& store = game->store();
    store.setInt("Tutorial", 1);
    store.setInt("seasonSelected", 1);
    store.setInt("RewardIfWin", 1000);
    store.setInt("AIBoatSpeed", 195);
    std::vector<double> ratios;
    for (auto _ : state) ratios.push_back(raceOnce(state, *game, load));
    std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(ratios.size() / 2),
                     ratios.end());
    state.counters["simulated_per_wall"] = ratios[ratios.size() / 2];
}

// Scene load to the result dialog, the race after a restart.
static void BM_FullRaceScene(benchmark::State& state) {
    benchRaces(state, "race", LoadTimed::Yes);
}
BENCHMARK(BM_FullRaceScene)->Unit(benchmark::kMillisecond)->Iterations(15);

// The race alone, load excluded: the scene is loaded outside the timed part, then raced
// from its first frame to the result dialog.
static void BM_RaceWithoutLoad(benchmark::State& state) {
    benchRaces(state, "race-only", LoadTimed::No);
}
BENCHMARK(BM_RaceWithoutLoad)->Unit(benchmark::kMillisecond)->Iterations(15);

// Loading the race scene alone: the part of a restart before the first frame.
static void BM_LoadRaceScene(benchmark::State& state) {
    auto app = wl::bench::headlessGame("load", false);
    for (auto _ : state) app->engine().scenes().loadNow("GamePlay");
}
BENCHMARK(BM_LoadRaceScene)->Unit(benchmark::kMillisecond);

// The same with the components' starts run between loads, as a frame does in the game: without
// them every load queues its components again, and dropping the scene scans that ever longer
// queue, so the figure above grows with its number of iterations.
static void BM_LoadRaceSceneSteady(benchmark::State& state) {
    auto app = wl::bench::headlessGame("load-steady", false);
    for (auto _ : state) {
        app->engine().scenes().loadNow("GamePlay");
        state.PauseTiming();
        app->engine().runPendingStarts();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadRaceSceneSteady)->Unit(benchmark::kMillisecond);
