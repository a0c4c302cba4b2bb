/*
 * Brings one run of the game up in a fixed order and advances it a frame at a time. The
 * constructor prepares data dir, log and settings; setUp() then opens the store, builds the engine
 * on it and lets services and autoplay add their hooks, which frame() runs around the engine's
 * step. Starting, stepping and scripts all dereference the engine, so set-up must come first. The
 * destructor and exitWithoutTeardown() both save the profile.
 */
#include "app/GameApp.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/PlatformServices.h"
#include "app/RaceAutoplay.h"
#include "app/console/Console.h"
#include "app/diagnostics/ConsoleProbe.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SqliteStore.h"

namespace wl {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    // A signal handler may do little more than set a flag of this type, so leaving the loop and
    // saving are left to normal code once runHeadless() sees it.
    interrupted = 1;
}

}  // namespace

GameApp::GameApp(Options options, SetUp when) : options_(std::move(options)) {
    openDataDir();
    loadSettings();
    // Game code finds its persistent data folder (downloaded caches) through the settings.
    settings_.set("app.data_dir", options_.dataDir.string());
    if (when == SetUp::Now) setUp();
}

void GameApp::setUp() {
    if (engine_) return;
    // The engine is built on *store_, so the store must be open first; if opening throws, engine_
    // stays null and setUp() can be called again.
    openStore();
    engine_ = std::make_unique<Engine>(log_, *store_, settings_);
    if (options_.seed) engine_->random().reseed(*options_.seed);
    engine_->provide(&application_);
    engine_->provide(&input_);
    std::vector<std::filesystem::path> sceneDirs = options_.extraSceneDirs;
    sceneDirs.push_back(options_.assetDir / "scenes");
    engine_->scenes().setSceneDirs(sceneDirs);
    registerClasses();
    ConsoleProbe::describe(Registry::global());
    installPlatformServices(*this);
    addKeyCommand();
    if (options_.autoplay) {
        autoplay_ = std::make_unique<RaceAutoplay>(*this);
        autoplay_->install();
    }
}

// "key NAME down|up|tap": the keyboard as a script plays it (tap = down and up within the
// next frame).
void GameApp::addKeyCommand() {
    addConsoleExtension([this](Console& console) {
        console.addCommand("key", [this](const std::vector<Token>& args) {
            // A wrong argument count and an unknown key name both end as nullopt, so args[1] is
            // read only when it exists.
            const auto key = args.size() == 2 ? Input::keyNamed(args[0].text) : std::nullopt;
            if (!key)
                throw ScriptError("usage: key back|space|n|return|left|right|up|down down|up|tap");
            if (args[1].text == "down")
                input_.keyDown(*key);
            else if (args[1].text == "up")
                input_.keyUp(*key);
            else if (args[1].text == "tap")
                input_.tap(*key);
            else
                throw ScriptError("usage: key NAME down|up|tap");
        });
    });
}

GameApp::~GameApp() {
    // Members are destroyed in reverse order of declaration, so without this the hooks, and the
    // services they own, would go before the engine that still points to them.
    engine_.reset();
    saveStore();
}

void GameApp::saveStore() {
    if (!store_) return;
    // The destructor calls this, and an exception escaping from there would terminate the process.
    try {
        store_->save();
    } catch (const std::exception& e) {
        log_.error(std::string("profile store: could not save on exit: ") + e.what());
    }
}

void GameApp::exitWithoutTeardown(int status) {
#if defined(__SANITIZE_ADDRESS__)
    (void)status;
#else
    saveStore();
    for (const auto& hook : exitHooks_) hook();
    // Closes the database; the engine, which refers to the store, never runs again.
    store_.reset();
    // _Exit runs no destructors or atexit handlers and need not flush, so buffered output such as
    // the autoplay result could be lost.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}

void GameApp::openDataDir() {
    std::error_code error;
    std::filesystem::create_directories(options_.dataDir, error);
    if (error)
        throw std::runtime_error("cannot create the data dir " + options_.dataDir.string() + ": " +
                                 error.message());
    if (!log_.openFile(options_.dataDir / "wakeline.log"))
        log_.error("cannot write the log file in " + options_.dataDir.string());
}

void GameApp::loadSettings() {
    const auto release = options_.assetDir / "release.json";
    if (std::filesystem::exists(release)) settings_.loadFile(release);
    // Applied after release.json, so that a command-line assignment wins over the file.
    for (const std::string& assignment : options_.settingOverrides)
        settings_.applyOverride(assignment);
}

void GameApp::openStore() {
    const auto file = options_.dataDir / "profile.db";
    SqliteStore::OpenResult opened;
    try {
        opened = SqliteStore::open(file);
    } catch (const std::exception& e) {
        // Locked by another copy of the game, no permission, a failing disk: the player can act
        // on the path and the reason, so both go to the log file as well as the terminal.
        const std::string line = "cannot open the profile store " + file.string() + ": " + e.what();
        log_.setEchoToStderr(false);  // the terminal gets it once, as the reason the game stops
        log_.error(line);
        log_.setEchoToStderr(true);
        throw std::runtime_error(line);
    }
    if (opened.error) log_.error(*opened.error);
    store_ = std::move(opened.store);
    store_->observeWriteFailures([this](const std::string& line) { log_.error(line); });
}

void GameApp::start() {
    engine_->scenes().loadNow("Splash");
}

void GameApp::frame(double realSeconds) {
    for (auto& hook : inputHooks_) hook();
    engine_->step(realSeconds);
    for (auto& hook : frameHooks_) hook(realSeconds);
    // Key presses count for the frame they arrived before.
    input_.endFrame();
}

int GameApp::runScript(const std::function<void(double)>& step) {
    Console console(*engine_, step, std::cout);
    for (auto& extend : consoleExtensions_) extend(console);
    return console.runFile(*options_.script);
}

int GameApp::runHeadless() {
    // Returns before the handlers are installed: autoplay does not look at the flag, so Ctrl-C has
    // to keep its default effect there.
    if (autoplay_) return autoplay_->playOneRace();
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    start();
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto last = Clock::now();
    while (!application_.quitRequested() && !interrupted) {
        // Counts from the start of the last frame, not from a fixed schedule: after 30 ms of work
        // the sleep returns at once, the next frame is told about 0.030 s, and no burst of short
        // frames follows.
        std::this_thread::sleep_until(last + kFrame);
        const auto now = Clock::now();
        frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return 0;
}

}  // namespace wl
