/*
 * Checks that PedalDriver carries the state of two pedals into the controls of the
 * VehicleController on the same object. The order in which the two components are added matters:
 * the driver has to come before the vehicle. The tests set the pedals' pressed flags directly,
 * step the engine and read the vehicle, or look in the log for the report of a wrong setup.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "platform/vehicle/PedalButton.h"
#include "platform/vehicle/PedalDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

// A boat on the Empty scene's holder with its pedals; frames of one physics step each.
struct PedalDriverTest : ::testing::Test, test::EngineFixture {
    PedalDriverTest() {
        registerClasses();
        engine->scenes().loadNow("Empty");
        GameObject& holder = *engine->find("Holder");
        gas = &holder.addChild("Gas").addComponent<PedalButton>();
        nitro = &holder.addChild("Nitro").addComponent<PedalButton>();
        boat = &holder.addChild("Boat");
    }

    // Left to each test and not done in the constructor, because the tests differ in whether the
    // driver is added before the vehicle, after it or without one.
    PedalDriver& seatDriver() {
        auto& driver = boat->addComponent<PedalDriver>();
        driver.gasPedal = gas;
        driver.nitroPedal = nitro;
        return driver;
    }

    // Each frame lasts one fixed step, so a count of frames is also a count of physics steps.
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine->step(Time::fixedDeltaTime);
    }

    PedalButton* gas = nullptr;
    PedalButton* nitro = nullptr;
    GameObject* boat = nullptr;
};

TEST_F(PedalDriverTest, ThePedalsAreTheBoatsControls) {
    seatDriver();
    auto& vehicle = boat->addComponent<VehicleController>();
    vehicle.controlEnabled = true;
    steps(50);
    EXPECT_FLOAT_EQ(vehicle.speed, 0) << "no gas, no speed";

    gas->pressed = true;
    // One step is enough only because the driver runs ahead of the vehicle: the pedal reaches the
    // controls before the vehicle uses them.
    steps(1);
    EXPECT_FLOAT_EQ(vehicle.controls.throttle, 1);
    EXPECT_GT(vehicle.speed, 0) << "the step the pedal is down on already pushes";
    nitro->pressed = true;
    steps(20);
    EXPECT_TRUE(vehicle.controls.nitro);
    EXPECT_LT(vehicle.nitroAmount, 100);

    // Both pedals go up together, and a single step must clear the throttle and stop the nitro.
    gas->pressed = nitro->pressed = false;
    steps(1);
    EXPECT_FLOAT_EQ(vehicle.controls.throttle, 0);
    EXPECT_FALSE(vehicle.nitroFiring());
    EXPECT_EQ(log.recordText().find("error"), std::string::npos) << log.recordText();
}

TEST_F(PedalDriverTest, ADriverAfterItsVehicleIsReported) {
    boat->addComponent<VehicleController>();
    seatDriver();
    steps(1);
    EXPECT_NE(log.recordText().find("PedalDriver: comes after the VehicleController"),
              std::string::npos)
        << log.recordText();
    // The report also gives the object's path, so the boat can be found in the scene.
    EXPECT_NE(log.recordText().find("Holder/Boat"), std::string::npos);
}

TEST_F(PedalDriverTest, ADriverWithoutAVehicleIsReported) {
    seatDriver();
    gas->pressed = true;
    // The gas is down with nothing to drive; the driver must log this and the steps still finish.
    steps(2);
    EXPECT_NE(log.recordText().find("PedalDriver: no VehicleController to drive"),
              std::string::npos)
        << log.recordText();
}

}  // namespace
}  // namespace wl
