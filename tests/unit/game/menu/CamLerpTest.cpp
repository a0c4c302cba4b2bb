/*
 * Tests the showroom camera in two parts: the static interpolation functions on plain vectors,
 * then the component in the real menu scene on a row of stops. OnNext and OnPrevious choose a stop
 * by index, and the frames that follow carry the camera there.
 */
#include "game/menu/CamLerp.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "unit/game/menu/MenuSceneFixture.h"

namespace wl {
namespace {

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float within = 1e-3f) {
    EXPECT_LT(glm::length(actual - expected), within)
        << actual.x << " " << actual.y << " " << actual.z;
}

TEST(CamLerpPath, PositionsTurnAroundTheOriginAndTheirLengthsGoLinearly) {
    // Halfway through a quarter turn at radius 10 is 45 degrees, so both parts are 10 * 0.7071. A
    // straight line would give 5 and 5.
    expectNear(CamLerp::slerpPosition({10, 0, 0}, {0, 0, 10}, 0.5f), {7.0711f, 0, 7.0711f});
    EXPECT_NEAR(glm::length(CamLerp::slerpPosition({0, 0, 10}, {20, 0, 0}, 0.5f)), 15, 1e-3);
    expectNear(CamLerp::slerpPosition({0, 0, 10}, {0, 0, -10}, 1), {0, 0, -10});
    // The origin has no direction to turn from, so the path is straight: a quarter of 4 is 1.
    expectNear(CamLerp::slerpPosition({0, 0, 0}, {0, 4, 0}, 0.25f), {0, 1, 0});
    expectNear(CamLerp::slerpRotation({0, 0, 0}, {0, 90, 0}, 0.5f), {0, 45, 0});
}

struct Showroom : ::testing::Test, test::MenuSceneFixture {
    // A row of five stops at growing distances, replacing the scene's.
    void fiveStops() {
        GameObject& stops = app->engine().find("CamStops")->addChild("Row");
        for (int i = 0; i < 5; ++i)
            stops.addChild("Stop" + std::to_string(i)).transform.position = {float(i * 3), 2,
                                                                             float(5 + i)};
        camera()->parent = &stops;
    }
    CamLerp* camera() { return find("MainCamera")->getComponent<CamLerp>(); }
};

TEST_F(Showroom, StepsAreHeldAtTheEndsAndOnlyTheLookupGoesRound) {
    start();
    ASSERT_EQ(app->engine().instance<CamLerp>(), camera());
    fiveStops();
    CamLerp& lerp = *camera();
    lerp.num = 4;
    lerp.t = 0.7f;
    lerp.OnNext();
    EXPECT_EQ(lerp.num, 4);
    // The timer restarts even when the index is held at the end.
    EXPECT_EQ(lerp.t, 0);
    lerp.num = 0;
    lerp.OnPrevious();
    EXPECT_EQ(lerp.num, 0);
    lerp.OnNext();
    lerp.OnNext();
    EXPECT_EQ(lerp.num, 2);
    EXPECT_EQ(lerp.GetNextPosition(), lerp.parent->children()[2].get());
    lerp.num = 4;
    // Asked on the last index, the lookup returns the first stop and also sets num to 0.
    EXPECT_EQ(lerp.GetNextPosition(), lerp.parent->children()[0].get());
    EXPECT_EQ(lerp.num, 0);
}

TEST_F(Showroom, TheCameraSitsOnTheStopTime2reachAfterAStep) {
    start();
    fiveStops();
    CamLerp& lerp = *camera();
    lerp.time2reach = 5;
    lerp.OnNext();
    const glm::vec3 stop = lerp.parent->children()[1]->worldPosition();
    run(0.5);
    EXPECT_GT(glm::length(find("MainCamera")->transform.position - stop), 0.1f);
    // 0.5 + 4.5 seconds make up time2reach, and the position must then equal the stop exactly.
    run(4.5);
    EXPECT_EQ(find("MainCamera")->transform.position, stop);
    run(1);
    EXPECT_EQ(find("MainCamera")->transform.position, stop) << "and stays there";
}

}  // namespace
}  // namespace wl
