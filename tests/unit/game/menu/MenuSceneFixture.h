/*
 * Runs the whole GameApp on the shipped assets, so tests can check the menu scene as it is built
 * for the player. The constructor creates the app and fills in its profile, start() swaps in the
 * recording services and loads the scene, and later frames go through the app. Objects are then
 * looked up by their path in the scene. Profile changes belong before start(), since the menu
 * reads the profile as it starts.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshShape.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/menu/Menu_Manager.h"
#include "game/upgrades/Upgrades.h"
#include "unit/engine/store/TemporaryDirectory.h"
#include "unit/game/race/RecordingServices.h"

namespace wl::test {

// The real "MainMenu" scene, headless, on a fresh data dir, with recording analytics and game
// services. Write the profile with profile() (a returning player's already), then start().
struct MenuSceneFixture {
    MenuSceneFixture() {
        Options options;
        options.headless = true;
        // The store lives in the temporary directory, so runs do not share a profile.
        options.dataDir = directory.path() / "data";
        options.assetDir = WL_DEFAULT_ASSET_DIR;
        // A fixed seed keeps random choices the same from run to run.
        options.seed = 3;
        app = std::make_unique<GameApp>(options);
        app->log().setEchoToStderr(false);
        PreferenceStore& store = app->store();
        for (const char* key : {"Onetime", "Tutorial", "Privacypolicycheck", "isLanguageSelected"})
            store.setInt(key, 1);
        store.setInt("CurrentseasonNO", 1);
        store.setInt("Fuel", 10);
        store.setInt("coins", 10000);
        // The first run is marked as done and will not fill in part levels, so all 25 boats get
        // level 1 here.
        for (int boat = 0; boat < 25; ++boat)
            for (const char* prefix : {"Engine", "Nitro", "Propeller", "Gearbox"})
                store.setInt(prefix + std::to_string(boat), 1);
        // Only boat 1 gets stats, and just these three kinds. The current and notchange values are
        // equal, as for a boat without upgrades.
        store.setInt("PowerSV1", 32);
        store.setInt("OverAllSV1", 31);
        store.setInt("notchangePowerSV1", 32);
        store.setInt("notchangeOverAllSV1", 31);
        store.setInt("notchangeWeightSV1", 36);
        store.setInt("WeightSV1", 36);
    }

    PreferenceStore& profile() { return app->store(); }

    void start() {
        Engine& engine = app->engine();
        // Provided before the scene is loaded, so its components find the recorders from their
        // first frame.
        engine.provide<AnalyticsEvents>(&services);
        engine.provide<GameServices>(&services);
        ASSERT_TRUE(engine.scenes().loadNow("MainMenu"));
        // Six frames, for the components to start before their instances are fetched.
        run(0.1);
        menu = Menu_Manager::instance(engine);
        workshop = Upgrades::instance(engine);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(workshop, nullptr);
    }
    void run(double seconds) {
        // Rounds to the nearest whole frame: 0.1 seconds gives 6.5, cut to 6.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) app->frame(1.0 / 60);
    }
    void frame() { app->frame(1.0 / 60); }

    GameObject* find(const std::string& path) const { return app->engine().find(path); }
    // A missing object counts as hidden, so check that a path exists before relying on a false
    // result.
    bool shown(GameObject* object) const { return object && object->activeSelf(); }
    bool shown(const std::string& path) const { return shown(find(path)); }
    std::string text(const std::string& path) const {
        GameObject* object = find(path);
        Text* text = object ? object->getComponent<Text>() : nullptr;
        // The path goes into the result, so a failed comparison says which text was missing.
        return text ? text->text : "<no text at " + path + ">";
    }
    int store(std::string_view key) { return app->store().getInt(key); }

    // Declared before the app so that it is destroyed after it, once the app has let go of its
    // files.
    TemporaryDirectory directory;
    std::unique_ptr<GameApp> app;
    RecordingServices services;
    // Both are null until start() has succeeded.
    Menu_Manager* menu = nullptr;
    Upgrades* workshop = nullptr;
};

}  // namespace wl::test
