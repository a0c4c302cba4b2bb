#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Settings.h"

namespace wl {

class Console;
class RaceAutoplay;
class Engine;
class PreferenceStore;

// Wires one run of the game: data dir, log file, settings, profile store, engine, registered
// classes and services. The windowed and the headless loop both advance it with frame().
class GameApp {
public:
    // Now: the whole run is set up by the constructor. Later: the constructor opens the data dir,
    // the log file and the settings only, and setUp() does the rest (the windowed game runs it
    // on a thread of its own while the window opens: until it returns, only log() and
    // options() may be used elsewhere, and the settings are read before it starts).
    enum class SetUp { Now, Later };
    // Throws std::runtime_error when the run cannot start (unwritable data dir, bad settings).
    explicit GameApp(Options options, SetUp when = SetUp::Now);
    // The profile store, the engine, the registered classes and the services; throws as the
    // constructor does. Does nothing once done.
    void setUp();
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    const Options& options() const { return options_; }
    Log& log() { return log_; }
    Settings& settings() { return settings_; }
    Application& application() { return application_; }
    Input& input() { return input_; }
    Engine& engine() { return *engine_; }
    PreferenceStore& store() { return *store_; }

    // The first scene of the game.
    void start();
    // One frame: the world, then whatever services poll once a frame.
    void frame(double realSeconds);
    void addFrameHook(std::function<void(double)> hook) { frameHooks_.push_back(std::move(hook)); }
    // Runs before the world's step: for device screens in front of the game, which take the
    // frame's input before the game sees it.
    void addInputHook(std::function<void()> hook) { inputHooks_.push_back(std::move(hook)); }
    // Runs when the run ends without tearing down (exitWithoutTeardown), after the profile is
    // saved: for services that keep files of their own and would otherwise fold them in only
    // when they are destroyed.
    void addExitHook(std::function<void()> hook) { exitHooks_.push_back(std::move(hook)); }
    // Lets services add their console values and commands.
    void addConsoleExtension(std::function<void(Console&)> extend) {
        consoleExtensions_.push_back(std::move(extend));
    }

    // Runs the script; STEP advances one frame (the windowed loop also draws in it).
    int runScript(const std::function<void(double)>& step);
    // Plays without a window in real time until the game quits or the process is interrupted;
    // with --autoplay, plays one race as fast as it can and prints the result.
    int runHeadless();
    // Saves and closes the profile store and ends the process with STATUS, leaving the scene
    // to the OS instead of tearing it down object by object: nothing in that teardown writes
    // anything. For runs that end on their result (the headless autoplay). Builds with
    // AddressSanitizer return normally instead, so that their leak check sees the teardown.
    void exitWithoutTeardown(int status);

private:
    void openDataDir();
    void openStore();
    void loadSettings();
    void addKeyCommand();
    void saveStore();

    Options options_;
    Log log_;
    Settings settings_;
    Application application_;
    Input input_;
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::function<void(double)>> frameHooks_;
    std::vector<std::function<void()>> inputHooks_;
    std::vector<std::function<void()>> exitHooks_;
    std::unique_ptr<RaceAutoplay> autoplay_;
    std::vector<std::function<void(Console&)>> consoleExtensions_;
};

}  // namespace wl
