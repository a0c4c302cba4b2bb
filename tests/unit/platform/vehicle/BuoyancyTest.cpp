/*
 * Checks how Buoyancy sets a boat's height and pitch from the water below it. A test provides a
 * WaterHeightSource to the engine, or none, runs game time through the fixture and reads the
 * boat's transform. Amplitudes are set to zero where the bob or the rocking would hide the value
 * under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "platform/vehicle/Buoyancy.h"
#include "platform/vehicle/WaterHeightSource.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

// Water that rises towards +Z: the bow of a boat facing +Z sits higher than its stern.
struct SlopedWater : WaterHeightSource {
    float level = 2;
    float rise = 0;  // per metre along +Z
    // With a level of 2 and a rise of 0.1, a point at z = 3 reads 2.3.
    float waterHeightAt(glm::vec3 at) const override { return level + rise * at.z; }
};

struct BuoyancyTest : ::testing::Test, test::EngineFixture {
    BuoyancyTest() {
        registerClasses();
        engine->scenes().loadNow("Empty");
        buoyancy = &engine->find("Holder")->addChild("Boat").addComponent<Buoyancy>();
    }
    Transform& boat() { return buoyancy->gameObject().transform; }
    Buoyancy* buoyancy = nullptr;
};

TEST_F(BuoyancyTest, WithoutWaterTheBoatFloatsAtHeightZero) {
    buoyancy->bobAmplitude = 0;
    run(1);
    EXPECT_FLOAT_EQ(boat().position.y, buoyancy->floatHeight);
}

TEST_F(BuoyancyTest, BobsAroundTheWaterHeightWithinItsAmplitude) {
    SlopedWater water;
    engine->provide<WaterHeightSource>(&water);
    // Both start far outside the boat's range, so the first frame replaces them.
    float low = 100, high = -100;
    // Two seconds of frames, long enough for the bob to reach both its top and its bottom.
    for (int frame = 0; frame < 120; ++frame) {
        run(1.0 / 60);
        low = std::min(low, boat().position.y);
        high = std::max(high, boat().position.y);
    }
    const float rest = water.level + buoyancy->floatHeight;
    EXPECT_NEAR(high, rest + buoyancy->bobAmplitude, 0.01);
    EXPECT_NEAR(low, rest - buoyancy->bobAmplitude, 0.01);
}

TEST_F(BuoyancyTest, PitchesBowUpOnRisingWater) {
    SlopedWater water;
    water.rise = 0.1f;
    engine->provide<WaterHeightSource>(&water);
    buoyancy->pitchAmplitude = 0;
    run(0.5);
    // A slope of 0.1 is about 5.7 degrees; bow up is a negative turn about x.
    EXPECT_NEAR(boat().rotation.x, -glm::degrees(std::atan(0.1f)), 1e-3);
}

TEST_F(BuoyancyTest, TheBobFollowsGameTimeNotFrames) {
    SlopedWater water;
    engine->provide<WaterHeightSource>(&water);
    run(1.0, 144);
    // A copy, to hold against a second engine that covers the same second in 30 frames instead of
    // 144.
    const Transform at144 = boat();

    EngineFixture other;
    other.engine->scenes().loadNow("Empty");
    other.engine->provide<WaterHeightSource>(&water);
    auto& twin = other.engine->find("Holder")->addChild("Boat").addComponent<Buoyancy>();
    other.run(1.0, 30);
    EXPECT_FLOAT_EQ(twin.gameObject().transform.position.y, at144.position.y);
    EXPECT_FLOAT_EQ(twin.gameObject().transform.rotation.x, at144.rotation.x);
}

}  // namespace
}  // namespace wl
