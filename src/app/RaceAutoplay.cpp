#include "app/RaceAutoplay.h"

#include <cstdio>
#include <iostream>
#include <string_view>

#include "app/GameApp.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/race/AIOpenent.h"
#include "game/race/AutoDriver.h"
#include "game/race/Player.h"
#include "game/race/RaceRules.h"
#include "game/race/UIManager.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

namespace {

constexpr const char* kRaceScene = "GamePlay";
constexpr std::string_view kFinishTag = "RaceFinish";
constexpr double kFrame = 1.0 / 60;
constexpr double kGiveUpAfter = 600;  // real seconds of play

bool inRace(Engine& engine) {
    return engine.scenes().activeSceneName() == kRaceScene;
}

VehicleController* vehicleOf(const Component* boat) {
    return boat ? boat->gameObject().getComponent<VehicleController>() : nullptr;
}

}  // namespace

VehicleController* RaceAutoplay::playerBoat(Engine& engine) {
    return vehicleOf(engine.instance<Player>());
}

void RaceAutoplay::install() {
    app_.addFrameHook([this](double) {
        if (inRace(app_.engine())) seatDriver();
    });
}

// Once per race, as soon as the player's boat and the race HUD are there: the driver presses
// the HUD's gear shift.
void RaceAutoplay::seatDriver() {
    Engine& engine = app_.engine();
    const unsigned long activation = engine.scenes().activations();
    if (seatedInActivation_ == activation) return;
    VehicleController* boat = playerBoat(engine);
    UIManager* hud = engine.instance<UIManager>();
    if (!boat || !hud) return;
    GameObject& object = boat->gameObject();
    auto* driver = object.getComponent<AutoDriver>();
    if (!driver) driver = &object.addComponent<AutoDriver>();
    driver->shifter = hud;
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
        const bool finishOpen = this->finishOpen();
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

// Whether the race's finish volume is still on. It is looked up by its tag once a scene
// activation, not every frame: the first boat home switches it off, nothing destroys it.
bool RaceAutoplay::finishOpen() {
    Engine& engine = app_.engine();
    const unsigned long activation = engine.scenes().activations();
    if (finishActivation_ != activation) {
        finish_ = engine.findWithTag(kFinishTag);
        if (!finish_) return false;
        finishActivation_ = activation;
    }
    return finish_->activeInHierarchy();
}

// The first-run race stops the clock for its tutorial prompts; the driver dismisses them as a
// player would, with the prompt's own operation.
void RaceAutoplay::dismissPrompt() {
    Engine& engine = app_.engine();
    if (engine.timeScale() > 0 || !inRace(engine)) return;
    if (UIManager* hud = engine.instance<UIManager>()) hud->TutorialOff();
}

std::string RaceAutoplay::resultLine() const {
    Engine& engine = app_.engine();
    const VehicleController* player = playerBoat(engine);
    const VehicleController* opponent = vehicleOf(engine.instance<AIOpenent>());
    const bool won = player && (!opponent || player->distance() >= opponent->distance());
    // The race clock of the HUD when there is one, else the player's own time on the gas read
    // as the race clock would.
    double seconds = player ? player->throttleTime() * RaceRules::RaceClockFactor : 0;
    if (const UIManager* hud = engine.instance<UIManager>()) seconds = hud->divitime;
    char line[80];
    std::snprintf(line, sizeof line, "race finished: %s in %.2f s", won ? "won" : "lost", seconds);
    return line;
}

}  // namespace wl
