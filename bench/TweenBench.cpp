// A frame with 200 UI animations under way at once (each element sliding back and forth, one
// tween each), headless: the tweens' share of a frame, against the same frame with the
// elements standing still.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/EasyUIAnimate.h"

namespace {

// ELEMENTS animated elements (or still ones) under one root, stepped at 60 frames a second.
void animatedFrames(benchmark::State& state, bool animated) {
    wl::registerClasses();
    wl::Log log;
    log.setEchoToStderr(false);
    wl::MemoryStore store;
    wl::Settings settings;
    wl::Engine engine(log, store, settings);
    const auto dir = std::filesystem::temp_directory_path() / "wakeline-bench-tweens";
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "Root.json") << R"({"objects": [{"name": "Canvas"}]})"; }
    engine.scenes().setSceneDirs({dir});
    engine.scenes().loadNow("Root");
    wl::GameObject& canvas = *engine.find("Canvas");
    const int elements = int(state.range(0));
    for (int i = 0; i < elements; ++i) {
        wl::GameObject& element = canvas.addChild("Element" + std::to_string(i));
        element.setActive(false);
        element.addComponent<wl::RectTransform>();
        element.addComponent<wl::Image>();
        if (!animated) continue;
        auto& animate = element.addComponent<wl::EasyUIAnimate>();
        animate.Move = true;
        animate.MoveRepeating = true;
        animate.MoveStartX = -300;
        animate.MoveTime = 0.5f + 0.01f * float(i % 50);
        animate.MoveEasy = wl::Ease::OutBack;
        element.setActive(true);
    }
    for (int i = 0; i < 60; ++i) engine.step(1.0 / 60);
    for (auto _ : state) engine.step(1.0 / 60);
    state.counters["tweens"] = double(engine.tweens().count());
}

}  // namespace

static void BM_TweensFrame(benchmark::State& state) {
    animatedFrames(state, true);
}
BENCHMARK(BM_TweensFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

static void BM_StillElementsFrame(benchmark::State& state) {
    animatedFrames(state, false);
}
BENCHMARK(BM_StillElementsFrame)->Arg(200)->Unit(benchmark::kMicrosecond);
