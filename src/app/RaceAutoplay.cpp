#include "app/RaceAutoplay.h"

#include <cstdio>
#include <iostream>

#include "app/GameApp.h"
#include "engine/object/GameObject.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "platform/vehicle/AutoDriver.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

namespace {

constexpr const char* kRaceScene = "GamePlay";
constexpr const char* kRaceController = "_UIManager";
constexpr double kFrame = 1.0 / 60;
constexpr double kGiveUpAfter = 600;  // real seconds of play

bool inRace(Engine& engine) {
    return engine.scenes().activeSceneName() == kRaceScene;
}

VehicleController* liveVehicle(Engine& engine, bool ai) {
    const ClassInfo* info = Registry::global().find(typeid(VehicleController));
    if (!info) return nullptr;
    for (Component* c : engine.liveComponents(*info)) {
        auto* vehicle = static_cast<VehicleController*>(c);
        if (vehicle->isAI == ai && vehicle->gameObject().activeInHierarchy()) return vehicle;
    }
    return nullptr;
}

// The single live component of a registered class, if there is exactly one.
Component* single(Engine& engine, const char* className) {
    const ClassInfo* info = Registry::global().find(className);
    if (!info) return nullptr;
    const auto live = engine.liveComponents(*info);
    return live.size() == 1 ? live.front() : nullptr;
}

}  // namespace

VehicleController* RaceAutoplay::playerBoat(Engine& engine) {
    if (GameObject* tagged = engine.findWithTag("Player"))
        if (auto* vehicle = tagged->getComponent<VehicleController>()) return vehicle;
    return liveVehicle(engine, false);
}

void RaceAutoplay::install() {
    app_.addFrameHook([this](double) {
        if (inRace(app_.engine())) seatDriver();
    });
}

void RaceAutoplay::seatDriver() {
    // Once per race: looking the boat up walks the whole scene.
    const unsigned long activation = app_.engine().scenes().activations();
    if (seatedInActivation_ == activation) return;
    VehicleController* boat = playerBoat(app_.engine());
    if (!boat) return;
    if (!boat->gameObject().getComponent<AutoDriver>())
        boat->gameObject().addComponent<AutoDriver>();
    seatedInActivation_ = activation;
}

int RaceAutoplay::playOneRace() {
    Engine& engine = app_.engine();
    if (!engine.scenes().loadNow(kRaceScene)) {
        std::cout << "race did not start: the race scene does not load\n";
        return 1;
    }
    for (double played = 0; played < kGiveUpAfter; played += kFrame) {
        app_.frame(kFrame);
        dismissPrompt();
        const bool finishOpen = engine.findWithTag("RaceFinish") != nullptr;
        if (finishOpen) finishSeen_ = true;
        // The first boat home switches the finish volume off.
        if (finishSeen_ && !finishOpen) {
            std::cout << resultLine() << "\n";
            return 0;
        }
    }
    std::cout << "race did not finish\n";
    return 1;
}

// The first-run race stops the clock for its tutorial prompts; the driver dismisses them as a
// player would, with the prompt's own operation.
void RaceAutoplay::dismissPrompt() {
    Engine& engine = app_.engine();
    if (engine.timeScale() > 0 || !inRace(engine)) return;
    Component* hud = single(engine, kRaceController);
    if (!hud) return;
    if (const OperationInfo* resume = hud->classInfo()->operation("TutorialOff"))
        resume->call(*hud, {});
}

std::string RaceAutoplay::resultLine() const {
    Engine& engine = app_.engine();
    const VehicleController* player = playerBoat(engine);
    const VehicleController* opponent = liveVehicle(engine, true);
    const bool won = player && (!opponent || player->distance() >= opponent->distance());
    // The race clock of the HUD when there is one, else the player's own time on the gas at
    // the race's double speed.
    double seconds = player ? player->throttleTime() * 0.5 : 0;
    if (Component* hud = single(engine, kRaceController))
        if (const FieldInfo* clock = hud->classInfo()->field("divitime"))
            seconds = std::get<float>(clock->get(*hud, 0));
    char line[80];
    std::snprintf(line, sizeof line, "race finished: %s in %.2f s", won ? "won" : "lost", seconds);
    return line;
}

}  // namespace wl
