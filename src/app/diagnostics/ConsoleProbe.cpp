/*
 * Counts runtime callbacks and triggers runtime actions so that a script can check how the engine
 * behaves. describe() publishes the fields and operations by name; start() reads the scheduling
 * fields and sets off the calls and the routine; the callbacks then raise the counters. A held
 * scene load is shared through load_: HoldSwitch stores it, update() copies its state into fields
 * a script can read, and AllowActivation releases it.
 */
#include "app/diagnostics/ConsoleProbe.h"

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "platform/url/UrlOpener.h"

namespace wl {

// The names Count and CountSteps are also passed to invoke, invokeRepeating and startRoutineByName
// in start(), so renaming one means changing both places.
void ConsoleProbe::describe(Registry& registry) {
    registry.add<ConsoleProbe>("ConsoleProbe")
        .field("awakeCount", &ConsoleProbe::awakeCount)
        .field("startCount", &ConsoleProbe::startCount)
        .field("enableCount", &ConsoleProbe::enableCount)
        .field("updateCount", &ConsoleProbe::updateCount)
        .field("calls", &ConsoleProbe::calls)
        .field("routineSteps", &ConsoleProbe::routineSteps)
        .field("entries", &ConsoleProbe::entries)
        .field("lastEntered", &ConsoleProbe::lastEntered)
        .field("progress", &ConsoleProbe::progress)
        .field("loadDone", &ConsoleProbe::loadDone)
        .field("invokeDelay", &ConsoleProbe::invokeDelay)
        .field("repeatPeriod", &ConsoleProbe::repeatPeriod)
        .field("repeatRealTime", &ConsoleProbe::repeatRealTime)
        .field("routineStep", &ConsoleProbe::routineStep)
        .field("routineLength", &ConsoleProbe::routineLength)
        .field("velocity", &ConsoleProbe::velocity)
        .field("failInUpdate", &ConsoleProbe::failInUpdate)
        .field("watch", &ConsoleProbe::watch)
        .op("Count", &ConsoleProbe::Count)
        .op("CancelCounting", &ConsoleProbe::CancelCounting)
        .op("SetTimeScale", &ConsoleProbe::SetTimeScale)
        .op("SwitchTo", &ConsoleProbe::SwitchTo)
        .op("HoldSwitch", &ConsoleProbe::HoldSwitch)
        .op("AllowActivation", &ConsoleProbe::AllowActivation)
        .op("KeepAcrossSwitches", &ConsoleProbe::KeepAcrossSwitches)
        .op("ShowWatched", &ConsoleProbe::ShowWatched)
        .op("HideWatched", &ConsoleProbe::HideWatched)
        .op("OpenUrl", &ConsoleProbe::OpenUrl)
        .op("SetMasterVolume", &ConsoleProbe::SetMasterVolume)
        .routine("CountSteps", &ConsoleProbe::CountSteps);
}

void ConsoleProbe::start() {
    ++startCount;
    // The default of -1 means no call; a delay of 0 still schedules one.
    if (invokeDelay >= 0) invoke("Count", invokeDelay);
    // Zero schedules nothing here, unlike for the delay above. The period is also passed as the
    // first delay, so 0.5 asks for a first call after half a second, not at once.
    if (repeatPeriod > 0)
        invokeRepeating("Count", repeatPeriod, repeatPeriod,
                        repeatRealTime ? Clock::Real : Clock::Game);
    if (routineStep >= 0 && routineLength > 0) startRoutineByName("CountSteps");
}

// The failure is thrown last, so a failing probe still counts the update and refreshes progress
// and loadDone.
void ConsoleProbe::update() {
    ++updateCount;
    if (load_) {
        progress = load_->progress();
        loadDone = load_->isDone();
    }
    if (failInUpdate) throw std::runtime_error("probe failure");
}

void ConsoleProbe::fixedUpdate() {
    // Velocity is in units per second: with a physics step of 0.02 s, a velocity of 2 moves the
    // object 0.04 units.
    gameObject().transform.position += velocity * static_cast<float>(Time::fixedDeltaTime);
}

void ConsoleProbe::onTriggerEnter(Collider& other) {
    ++entries;
    lastEntered = other.gameObject().name();
}

void ConsoleProbe::SetTimeScale(float scale) {
    engine().setTimeScale(scale);
}

void ConsoleProbe::SwitchTo(std::string scene) {
    engine().scenes().loadDirect(std::move(scene));
}

void ConsoleProbe::HoldSwitch(std::string scene) {
    load_ = engine().scenes().loadHeld(std::move(scene));
}

void ConsoleProbe::AllowActivation() {
    if (load_) load_->allowSceneActivation = true;
}

void ConsoleProbe::KeepAcrossSwitches() {
    // The topmost ancestor is handed over even when the probe sits deeper: in A/B/C a probe on C
    // passes A.
    GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine().scenes().keepAcrossSwitches(*root);
}

Routine ConsoleProbe::CountSteps() {
    for (int i = 0; i < routineLength; ++i) {
        // The wait comes before the count, so with a step of 0.5 and a length of 3 the counter is
        // still 0 at first and has risen by 3 after about 1.5 game seconds.
        co_await WaitSeconds{routineStep};
        ++routineSteps;
    }
}

void ConsoleProbe::setWatchedActive(bool active) {
    if (!watch) throw std::invalid_argument("watch refers to no object");
    watch->setActive(active);
}

void ConsoleProbe::OpenUrl(std::string address) {
    UrlOpener* opener = engine().service<UrlOpener>();
    if (!opener) throw std::runtime_error("no URL opener in this run");
    opener->open(address);
}

void ConsoleProbe::SetMasterVolume(float volume) {
    Application* application = engine().service<Application>();
    if (!application) throw std::runtime_error("no application in this run");
    application->setMasterVolume(volume);
}

}  // namespace wl
