#pragma once

#include <memory>

#include "app/diagnostics/ConsoleProbe.h"
#include "engine/core/Log.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"

namespace wl::test {

// A quiet engine on the in-memory store, stepped by hand at 60 frames per second.
struct EngineFixture {
    EngineFixture() {
        registerClasses();
        // The fixture scenes use the console's probe component.
        ConsoleProbe::describe(Registry::global());
        log.setEchoToStderr(false);
        engine = std::make_unique<Engine>(log, store, settings);
        engine->scenes().setSceneDirs({WL_TEST_FIXTURE_DIR "/scenes"});
    }

    void run(double seconds, double fps = 60) {
        const auto frames = static_cast<long long>(seconds * fps + 1e-9);
        for (long long i = 0; i < frames; ++i) engine->step(1.0 / fps);
    }

    Log log;
    MemoryStore store;
    Settings settings;
    std::unique_ptr<Engine> engine;
};

}  // namespace wl::test
