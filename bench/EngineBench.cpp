// One frame of a 500-object scene whose components do nothing: the cost of the frame itself
// (clocks, physics steps, starts, updates, delayed calls, routines, late updates).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"

namespace {

// Writes a one-object scene file to the temporary directory, loads it, grows the rest of the tree
// in code, then times engine steps alone; Idle adds no behaviour, so the figure is the engine's
// own work.
struct Idle : wl::Component {};

}  // namespace

static void BM_IdleSceneFrame500(benchmark::State& state) {
    wl::Log log;
    log.setEchoToStderr(false);
    wl::MemoryStore store;
    wl::Settings settings;
    wl::Engine engine(log, store, settings);
    const auto dir = std::filesystem::temp_directory_path() / "wakeline-bench-scenes";
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "Root.json") << R"({"objects": [{"name": "Root"}]})"; }
    engine.scenes().setSceneDirs({dir});
    engine.scenes().loadNow("Root");
    wl::GameObject& root = *engine.find("Root");
    root.addComponent<Idle>();
    wl::GameObject* group = nullptr;
    for (int i = 1; i < 500; ++i) {
        // True at i = 1, 51, ... 451, so group is set before its first use; these ten parents
        // carry no Idle and are not in the 500, which is Root plus 499 children.
        if (i % 50 == 1) group = &root.addChild("Group" + std::to_string(i));
        group->addChild("Object" + std::to_string(i)).addComponent<Idle>();
    }
    // The first step runs untimed, keeping the new components' starts out of the measured frames.
    engine.step(1.0 / 60);
    for (auto _ : state) engine.step(1.0 / 60);
    state.counters["objects"] = 500;
}
BENCHMARK(BM_IdleSceneFrame500)->Unit(benchmark::kMicrosecond);
