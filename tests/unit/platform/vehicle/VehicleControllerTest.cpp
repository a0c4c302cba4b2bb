/*
 * Checks the boat's driving model: speed cap, gears, nitro, the control switch, throttle and
 * heading, and the pedal that follows a UI button. Tests write the controls value directly,
 * advance by whole physics steps and read speed, gear, rpm and nitro back. controlEnabled has to
 * be set before the controls have any effect, so nearly every driving test starts with it. Boats
 * compared with each other share one engine and so get exactly the same steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/ui/Button.h"
#include "platform/vehicle/PedalButton.h"
#include "platform/vehicle/VehicleController.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

// One boat on the Empty scene's holder, driven through its controls value. Frames of 0.02 s at
// time scale 1 make every frame exactly one physics step.
struct VehicleTest : ::testing::Test, test::EngineFixture {
    VehicleTest() {
        registerClasses();
        engine->scenes().loadNow("Empty");
        vehicle = &addBoat("Boat");
    }

    VehicleController& addBoat(const std::string& name) {
        return engine->find("Holder")->addChild(name).addComponent<VehicleController>();
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) engine->step(Time::fixedDeltaTime);
    }

    VehicleController* vehicle = nullptr;
};

TEST_F(VehicleTest, MaxSpeedIsAHardCap) {
    // Far more torque than any boat in the sweep below has, with nitro on top, so the cap is what
    // limits the speed.
    vehicle->engineTorque = 5000;
    vehicle->maxSpeed = 180;
    vehicle->controlEnabled = true;
    vehicle->controls = {1, true};
    float fastest = 0;
    for (int i = 0; i < 1000; ++i) {
        steps(1);
        // The peak is taken after every step, so an overshoot that later settles back to 180 would
        // still be caught.
        fastest = std::max(fastest, vehicle->speed);
    }
    EXPECT_FLOAT_EQ(fastest, 180);
    EXPECT_FLOAT_EQ(vehicle->speed, 180);
}

// One boat's engine torque and top speed, the two values the gearbox sweep varies.
struct SweepCase {
    float torque;
    float maxSpeed;
};

class GearboxSweep : public VehicleTest, public ::testing::WithParamInterface<SweepCase> {};

// A human must be able to hit the window: in every gear below the top the engine spends a
// noticeable time inside 5500-6000 rpm, and the change drops it back below the window.
TEST_P(GearboxSweep, EveryGearClimbsSlowlyThroughTheShiftWindow) {
    vehicle->engineTorque = GetParam().torque;
    vehicle->maxSpeed = GetParam().maxSpeed;
    vehicle->controlEnabled = true;
    vehicle->controls.throttle = 1;
    // Both maps are keyed by gear. A gear that never enters the window reads as 0 seconds and so
    // fails the lower limit below.
    std::map<int, double> inWindow;
    std::map<int, float> firstRpm;
    // Ends on reaching fifth gear; the 2000 steps, 40 seconds, only bound a boat that never gets
    // there.
    for (int i = 0; i < 2000 && vehicle->gear < 5; ++i) {
        steps(1);
        // Kept once per gear, from the step that first shows it, which is the rpm just after the
        // change.
        if (!firstRpm.count(vehicle->gear)) firstRpm[vehicle->gear] = vehicle->engineRPM;
        if (vehicle->engineRPM >= 5500 && vehicle->engineRPM <= 6000)
            inWindow[vehicle->gear] += Time::fixedDeltaTime;
    }
    ASSERT_EQ(vehicle->gear, 5) << "reaches the top gear";
    for (int gear = 1; gear <= 4; ++gear) {
        // At 0.02 s a step, the limits of 0.3 and 1.5 seconds are about 15 and 75 steps in the
        // window.
        EXPECT_GE(inWindow[gear], 0.3) << "gear " << gear;
        EXPECT_LE(inWindow[gear], 1.5) << "gear " << gear;
    }
    // Starts at 2, as no upward change leads into first gear.
    for (int gear = 2; gear <= 5; ++gear) EXPECT_LT(firstRpm[gear], 5500) << "gear " << gear;
}

INSTANTIATE_TEST_SUITE_P(Boats, GearboxSweep,
                         ::testing::Values(SweepCase{870, 240},    // season 1, stock
                                           SweepCase{1230, 240},   // season 1, fully upgraded
                                           SweepCase{1275, 320},   // season 5, stock
                                           SweepCase{1635, 320}),  // season 5, fully upgraded
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(VehicleTest, NitroPushesAndDrainsOnlyWhileAskedForAndWhileItLasts) {
    VehicleController& plain = addBoat("Plain");
    VehicleController& empty = addBoat("Empty");
    empty.nitroAmount = 0;
    for (VehicleController* boat : {vehicle, &plain, &empty}) {
        boat->controlEnabled = true;
        // All three have full throttle; only the plain boat does not ask for nitro. The empty one
        // asks with nothing in the bottle, so it must match the plain one.
        boat->controls = {1, boat != &plain};
    }
    steps(50);
    // 50 steps are one second, and the bottle goes from 100 to 75: a drain of 25 a second.
    EXPECT_NEAR(vehicle->nitroAmount, 75, 1e-3);
    EXPECT_GT(vehicle->speed, plain.speed);
    EXPECT_FLOAT_EQ(empty.speed, plain.speed) << "an empty bottle gives nothing";
    EXPECT_FLOAT_EQ(empty.nitroAmount, 0);

    vehicle->controls.nitro = false;
    steps(50);
    EXPECT_NEAR(vehicle->nitroAmount, 75, 1e-3) << "no drain once released";
    EXPECT_FALSE(vehicle->nitroFiring());
}

TEST_F(VehicleTest, TheControlsActOnlyWhileControlIsEnabled) {
    vehicle->controls = {1, true};
    steps(100);
    EXPECT_FLOAT_EQ(vehicle->speed, 0);
    EXPECT_FLOAT_EQ(vehicle->nitroAmount, 100);
    vehicle->controlEnabled = true;
    steps(100);
    EXPECT_GT(vehicle->speed, 30);
    // The controls still hold full throttle and nitro, and about half the bottle is left, so the
    // slowing shows that they are ignored and not that they ran out.
    vehicle->controlEnabled = false;
    const float cruising = vehicle->speed;
    steps(100);
    EXPECT_LT(vehicle->speed, cruising) << "the water slows it off the gas";
}

TEST_F(VehicleTest, HalfTheGasPushesHalfAsHard) {
    VehicleController& half = addBoat("Half");
    for (VehicleController* boat : {vehicle, &half}) boat->controlEnabled = true;
    vehicle->controls.throttle = 1;
    half.controls.throttle = 0.5f;
    // A single step from rest compares the push alone, before the boats' different speeds can
    // affect the result.
    steps(1);
    EXPECT_NEAR(half.speed, vehicle->speed / 2, 1e-4);
}

TEST_F(VehicleTest, MovesAlongItsLocalForwardAxis) {
    vehicle->gameObject().transform.rotation.y = 90;  // +Z turned onto +X
    vehicle->controlEnabled = true;
    vehicle->controls.throttle = 1;
    steps(100);
    const glm::vec3 at = vehicle->gameObject().transform.position;
    // The whole distance travelled shows up on x, so none of it went sideways.
    EXPECT_NEAR(at.x, vehicle->distance(), 1e-3);
    EXPECT_NEAR(at.z, 0, 1e-3);
}

TEST_F(VehicleTest, APedalFollowsItsButtonButKeepsWhatTheRaceWrote) {
    auto& gas = engine->find("Holder")->addChild("Gas").addComponent<PedalButton>();
    auto& button = gas.gameObject().addComponent<Button>();
    steps(1);
    button.setHeld(true);
    steps(1);
    EXPECT_TRUE(gas.pressed);
    button.setHeld(false);
    steps(1);
    EXPECT_FALSE(gas.pressed);
    gas.pressed = true;  // the launch holds the gas down for the rest of the race
    // The button stays released through these steps. The pedal must act on a change of the button
    // and not copy its state every frame, or the written value would be lost.
    steps(5);
    EXPECT_TRUE(gas.pressed);
}

}  // namespace
}  // namespace wl
