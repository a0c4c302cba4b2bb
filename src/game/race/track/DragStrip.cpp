/*
 * Simulates a whole race by stepping an engine in a loop instead of waiting for real frames. Each
 * call of run() builds its own World, loads the scene, tunes both boats, places the finish and
 * seats the driver, all before the first step so that the race begins with its final values. The
 * referee in the scene then supplies the times and shift counts that are copied into the result.
 */
#include "game/race/track/DragStrip.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "game/race/AutoDriver.h"
#include "game/race/track/DragStripReferee.h"
#include "platform/vehicle/Buoyancy.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

namespace {

constexpr double kGiveUpAfter = 120;  // game seconds: a boat that cannot finish by then never will

// The engine is built from the other three members, so it is declared last: members are destroyed
// in reverse order, and the engine goes while the log, store and settings still exist.
struct World {
    World() {
        log.setEchoToStderr(false);
        engine = std::make_unique<Engine>(log, store, settings);
    }
    Log log;
    MemoryStore store;
    Settings settings;
    std::unique_ptr<Engine> engine;
};

GameObject& require(Engine& engine, const char* path) {
    GameObject* found = engine.find(path);
    if (!found) throw std::runtime_error(std::string("DragStrip: the scene has no ") + path);
    return *found;
}

// The boat must carry a VehicleController, and a Buoyancy as well when buoyancy is false.
void tune(GameObject& boat, const DragBoat& values, bool buoyancy) {
    auto& vehicle = *boat.getComponent<VehicleController>();
    vehicle.engineTorque = values.engineTorque;
    vehicle.maxSpeed = values.maxSpeed;
    vehicle.mass = values.mass;
    if (!buoyancy) boat.getComponent<Buoyancy>()->setEnabled(false);
}

// Moves the centre half the volume's depth past the course, which leaves the near face on the
// line: for a 600 m course and a depth of 10, the centre goes to 605 and the face is at 600.
void placeFinish(GameObject& finish, float courseLength) {
    const auto& volume = *finish.getComponent<Collider>();
    finish.transform.position.z = courseLength + 0.5f * volume.size.z;
}

// The referee is the driver's shifter, so each automatic press is counted and judged there. Poor
// seats the same driver with onTime false.
void seatDriver(GameObject& boat, DragDriver driver, DragStripReferee& referee) {
    if (driver == DragDriver::None) return;
    auto& autoDriver = boat.addComponent<AutoDriver>();
    autoDriver.onTime = driver == DragDriver::OnTime;
    autoDriver.shifter = &referee;
}

}  // namespace

DragStrip::DragStrip(std::filesystem::path sceneDir) : sceneDir_(std::move(sceneDir)) {
    registerClasses();
}

DragRaceResult DragStrip::run(const DragRace& race) const {
    // A stopped clock would never reach kGiveUpAfter, so the loop below could run for ever, and
    // the frame length divides by framesPerSecond.
    if (race.timeScale <= 0 || race.framesPerSecond <= 0)
        throw std::invalid_argument("DragStrip: the race needs a running clock");
    World world;
    Engine& engine = *world.engine;
    engine.scenes().setSceneDirs({sceneDir_});
    if (!engine.scenes().loadNow("DragStrip"))
        throw std::runtime_error("DragStrip: the scene does not load from " + sceneDir_.string());
    engine.random().reseed(race.seed);
    engine.setTimeScale(race.timeScale);

    GameObject& player = require(engine, "PlayerBoat");
    tune(player, race.player, race.buoyancy);
    tune(require(engine, "AIBoat"), race.opponent, race.buoyancy);
    GameObject& finish = require(engine, "Finish");
    placeFinish(finish, race.courseLength);
    auto* referee = finish.getComponent<DragStripReferee>();
    if (!referee) throw std::runtime_error("DragStrip: the finish has no DragStripReferee");
    seatDriver(player, race.driver, *referee);

    // The race goes on after the first boat crosses, since finished() needs both times. If one
    // never arrives, the loop ends at the time limit and that boat's time stays -1.
    const double frame = 1.0 / race.framesPerSecond;
    while (!referee->finished() && engine.time().time < kGiveUpAfter) engine.step(frame);

    DragRaceResult result;
    result.finished = referee->finished();
    result.playerTime = referee->playerTime;
    result.opponentTime = referee->opponentTime;
    // Because -1 means not finished, the signs are tested before the times are compared: 20
    // against -1 is a win, 20 against 20 is not.
    result.playerWon = result.playerTime >= 0 &&
                       (result.opponentTime < 0 || result.playerTime < result.opponentTime);
    result.perfectShifts = referee->perfectShifts;
    result.windowTimes = referee->windowTimes();
    result.gameSeconds = engine.time().time;
    return result;
}

}  // namespace wl
