#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render/SkyRegion.h"

namespace wl {
namespace {

const glm::vec2 kScreen(1280, 720);

// The view-projection of a perspective camera at EYE looking along FORWARD with UP.
glm::mat4 camera(glm::vec3 eye, glm::vec3 forward, glm::vec3 up = {0, 1, 0}) {
    return glm::perspectiveLH_NO(glm::radians(55.0f), kScreen.x / kScreen.y, 0.3f, 600.0f) *
           glm::lookAtLH(eye, eye + forward, up);
}

float lowestY(const std::vector<SkyRegion::Vertex>& region) {
    float low = 2;
    for (const auto& v : region) low = std::min(low, v.ndc.y);
    return low;
}

TEST(SkyRegionTest, ALevelCameraSeesSkyOverTheUpperHalf) {
    const auto region = SkyRegion::compute(camera({0, 3, 0}, {0, 0, 1}), {0, 0, 1}, kScreen, false);
    ASSERT_EQ(region.size(), 4u);
    EXPECT_NEAR(lowestY(region), 0, 1e-4);
    for (const auto& v : region) {
        // Zero on the horizon, rising by a full step over kGradientHeight of the screen.
        const float expected =
            (v.ndc.y * 0.5f * kScreen.y) / (SkyRegion::kGradientHeight * kScreen.y);
        EXPECT_NEAR(v.height, expected, 1e-4);
    }
    EXPECT_EQ(SkyRegion::triangles(region).size(), 2u * 3u * 3u);
}

TEST(SkyRegionTest, TheHorizonFollowsPitchAndRoll) {
    // Looking down a little: the horizon moves up the screen.
    const glm::vec3 down = glm::normalize(glm::vec3(0, -0.2f, 1));
    EXPECT_GT(lowestY(SkyRegion::compute(camera({0, 3, 0}, down), down, kScreen, false)), 0.2f);
    // Looking up: more sky than ground.
    const glm::vec3 up = glm::normalize(glm::vec3(0, 0.2f, 1));
    EXPECT_LT(lowestY(SkyRegion::compute(camera({0, 3, 0}, up), up, kScreen, false)), -0.2f);
    // Rolled: the cut runs across the screen at a slant, a corner of it below the middle.
    const glm::vec3 tilted = glm::normalize(glm::vec3(0.3f, 1, 0));
    const auto rolled =
        SkyRegion::compute(camera({0, 3, 0}, {0, 0, 1}, tilted), {0, 0, 1}, kScreen, false);
    ASSERT_GE(rolled.size(), 3u);
    EXPECT_LT(lowestY(rolled), -0.5f);
    for (const auto& v : rolled) EXPECT_GE(v.height, -1e-4);
}

TEST(SkyRegionTest, NoSkyWhenLookingSteeplyDown) {
    const glm::vec3 steep = glm::normalize(glm::vec3(0, -2, 1));
    EXPECT_TRUE(SkyRegion::compute(camera({0, 3, 0}, steep), steep, kScreen, false).empty());
}

TEST(SkyRegionTest, OrthographicOrVerticalViewsGetTheWholeScreen) {
    for (const auto& region : {SkyRegion::compute(glm::mat4(1), {0, 0, 1}, kScreen, true),
                               SkyRegion::compute(glm::mat4(1), {0, 1, 0}, kScreen, false)}) {
        ASSERT_EQ(region.size(), 4u);
        EXPECT_FLOAT_EQ(lowestY(region), -1);
    }
}

}  // namespace
}  // namespace wl
