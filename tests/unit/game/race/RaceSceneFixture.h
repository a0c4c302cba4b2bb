/*
 * Hosts the race scene for tests without a window or real services. The constructor wires an
 * engine to the log, store and recorder held here, load() brings up the scene from the profile,
 * and run() advances it frame by frame. The accessors look up live objects, so they need a
 * successful load() first.
 */
#pragma once

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "game/race/AIOpenent.h"
#include "game/race/GameManager.h"
#include "game/race/Player.h"
#include "game/race/RaceTutorialPrompts.h"
#include "game/race/UIManager.h"
#include "platform/vehicle/VehicleController.h"
#include "unit/game/race/RecordingServices.h"

namespace wl::test {

// The real race scene on the in-memory store, stepped by hand at 60 frames per second, with
// ads, analytics and game services that record their calls. Write the profile first, then
// call load().
struct RaceSceneFixture {
    RaceSceneFixture() {
        registerClasses();
        log.setEchoToStderr(false);
        engine = std::make_unique<Engine>(log, store, settings);
        engine->provide(&application);
        // The interface is named explicitly so that the engine files the one recorder under each
        // of the three types the game asks for.
        engine->provide<AdPlacements>(&services);
        engine->provide<AnalyticsEvents>(&services);
        engine->provide<GameServices>(&services);
        engine->scenes().setSceneDirs({WL_DEFAULT_ASSET_DIR "/scenes"});
        // A fixed seed makes the random draws of a race repeat from one test run to the next.
        engine->random().reseed(11);
    }
    // The engine was handed pointers to the services and the application, so it is torn down while
    // they still exist.
    ~RaceSceneFixture() { engine.reset(); }

    void load() {
        if (!engine->scenes().loadNow("GamePlay")) throw std::runtime_error(log.recordText());
        engine->runPendingStarts();
    }
    void run(double seconds, double fps = 60) {
        // The small addition guards the truncation: 4.1 * 60 comes out just under 246 in floating
        // point and would lose a frame. A remainder shorter than a frame is dropped.
        const auto frames = static_cast<long long>(seconds * fps + 1e-9);
        for (long long i = 0; i < frames; ++i) engine->step(1.0 / fps);
    }

    UIManager& ui() const { return *engine->instance<UIManager>(); }
    GameManager& setup() const { return *engine->find("GameManager")->getComponent<GameManager>(); }
    VehicleController& playerVehicle() const {
        return *engine->instance<Player>()->gameObject().getComponent<VehicleController>();
    }
    VehicleController& aiVehicle() const {
        return *engine->instance<AIOpenent>()->gameObject().getComponent<VehicleController>();
    }
    // A field of the boat catalogue: "boats" or "aiBoats", entry INDEX, KEY.
    static nlohmann::json catalogue(const std::string& list, int index, const std::string& key) {
        std::ifstream in(WL_DEFAULT_ASSET_DIR "/data/boats.json");
        // at() throws on an absent list, index or key, so a wrong lookup fails the test instead of
        // comparing with a null value.
        return nlohmann::json::parse(in).at(list).at(index).at(key);
    }

    Log log;
    MemoryStore store;
    Settings settings;
    Application application;
    RecordingServices services;
    std::unique_ptr<Engine> engine;
};

}  // namespace wl::test
