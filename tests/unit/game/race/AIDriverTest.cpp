/*
 * Follows the throttle of an AI boat step by step, from waiting without control, through a random
 * reaction delay, to full gas. The fixture steps the engine one physics step at a time and records
 * what the driver left in the vehicle's controls. The delay starts when controlEnabled becomes
 * true, and its length comes from the engine's seeded random source, so runs can be repeated.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "game/race/AIDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

// An AI boat on the Empty scene's holder: its driver, then its vehicle; one physics step a frame.
struct AIDriverTest : ::testing::Test, test::EngineFixture {
    AIDriverTest() {
        registerClasses();
        engine->scenes().loadNow("Empty");
        GameObject& boat = engine->find("Holder")->addChild("AIBoat");
        driver = &boat.addComponent<AIDriver>();
        vehicle = &boat.addComponent<VehicleController>();
    }

    // The throttle of each of the next COUNT steps.
    std::vector<float> throttles(int count) {
        std::vector<float> seen;
        for (int i = 0; i < count; ++i) {
            // Advancing by exactly one fixed step gives one recorded throttle for each physics
            // step.
            engine->step(Time::fixedDeltaTime);
            seen.push_back(vehicle->controls.throttle);
        }
        return seen;
    }

    AIDriver* driver = nullptr;
    VehicleController* vehicle = nullptr;
};

TEST_F(AIDriverTest, WaitsForControlThenItsReactionThenHoldsFullGas) {
    // Equal bounds leave the draw no room, so the reaction is exactly 0.03 s.
    driver->reactionMin = driver->reactionMax = 0.03f;
    // These 20 steps last 0.4 s, far longer than the reaction, and the throttle is still 0: the
    // delay must not run down before control is given.
    for (float throttle : throttles(20)) EXPECT_EQ(throttle, 0);
    EXPECT_FLOAT_EQ(vehicle->speed, 0);

    vehicle->controlEnabled = true;
    const std::vector<float> seen = throttles(4);
    EXPECT_EQ(seen[0], 0) << "0.02 of the 0.03 s reaction";
    // After the first step 0.01 s of the reaction is left, half of this 0.02 s step, so the gas is
    // on for the other half and the throttle is 0.5.
    EXPECT_NEAR(seen[1], 0.5f, 1e-5) << "the reaction ends half-way through the step";
    EXPECT_EQ(seen[2], 1);
    EXPECT_EQ(seen[3], 1);
    EXPECT_FALSE(vehicle->controls.nitro);
    EXPECT_GT(vehicle->speed, 0);
    EXPECT_EQ(log.recordText().find("error"), std::string::npos) << log.recordText();
}

TEST_F(AIDriverTest, TheReactionIsDrawnFromTheSeededRandomSource) {
    // Returns the throttles of 15 steps, 0.3 s, after a fresh enabling. The single step after
    // switching control off lets the driver notice the loss, so that the next call begins a new
    // reaction.
    const auto reactionSteps = [this](uint64_t seed) {
        engine->random().reseed(seed);
        vehicle->controlEnabled = true;
        std::vector<float> seen = throttles(15);
        vehicle->controlEnabled = false;
        throttles(1);
        return seen;
    };
    const std::vector<float> first = reactionSteps(3);
    EXPECT_EQ(reactionSteps(3), first) << "each new enabling draws again, from the same seed";
    EXPECT_EQ(first.back(), 1) << "the default reaction is over within 0.25 s";
    EXPECT_EQ(first.front(), 0) << "at least 0.05 s";
    // The step in which the reaction ends has a fractional throttle, so two different delays give
    // different lists even when they end in the same step.
    EXPECT_NE(reactionSteps(4), first);
}

}  // namespace
}  // namespace wl
