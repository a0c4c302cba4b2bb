#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "render/ScreenBands.h"

namespace wl {
namespace {

const glm::ivec2 kScreen(1280, 720);
using Box = ScreenBands::Box;

// Every pixel of SCREEN in exactly one of BOXES or, alone, in the covered set.
void expectPartition(const std::vector<Box>& boxes, glm::ivec2 coveredLow, glm::ivec2 coveredHigh) {
    long long inBoxes = 0;
    for (const Box& box : boxes) {
        EXPECT_GT(box.size.x, 0);
        EXPECT_GT(box.size.y, 0);
        EXPECT_GE(box.low.x, 0);
        EXPECT_GE(box.low.y, 0);
        EXPECT_LE(box.low.x + box.size.x, kScreen.x);
        EXPECT_LE(box.low.y + box.size.y, kScreen.y);
        // Outside the covered pixels: overlapping it would draw under the UI for nothing.
        const bool apart = box.low.x >= coveredHigh.x || box.low.x + box.size.x <= coveredLow.x ||
                           box.low.y >= coveredHigh.y || box.low.y + box.size.y <= coveredLow.y;
        EXPECT_TRUE(apart);
        inBoxes += 1LL * box.size.x * box.size.y;
    }
    // Pairwise apart, so the areas add up only if they also cover the rest exactly.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            EXPECT_TRUE(a.low.x >= b.low.x + b.size.x || b.low.x >= a.low.x + a.size.x ||
                        a.low.y >= b.low.y + b.size.y || b.low.y >= a.low.y + a.size.y);
        }
    const glm::ivec2 covered = glm::max(coveredHigh - coveredLow, glm::ivec2(0));
    EXPECT_EQ(inBoxes + 1LL * covered.x * covered.y, 1LL * kScreen.x * kScreen.y);
}

TEST(ScreenBandsTest, ADialogInTheMiddleLeavesFourBandsAroundIt) {
    const auto boxes = ScreenBands::around(kScreen, {{260, 60}, {760, 600}});
    EXPECT_EQ(boxes.size(), 4u);
    expectPartition(boxes, {260, 60}, {1020, 660});
}

TEST(ScreenBandsTest, OnlyPixelsCoveredWhollyAreLeftOut) {
    // Edges between pixels: the pixels it half covers stay in the bands.
    const auto boxes = ScreenBands::around(kScreen, {{100.5f, 50.25f}, {200.0f, 100.5f}});
    expectPartition(boxes, {101, 51}, {300, 150});
}

TEST(ScreenBandsTest, CoversReachingPastTheScreenAreCutToIt) {
    struct Case {
        UiRect cover;
        glm::ivec2 low, high;  // the pixels left out
        size_t boxes;
    };
    const Case cases[] = {
        {{{-50, -50}, {400, 300}}, {0, 0}, {350, 250}, 2},      // a corner
        {{{-10, 600}, {1300, 400}}, {0, 600}, {1280, 720}, 1},  // the top edge, end to end
        {{{-10, -10}, {1300, 740}}, {0, 0}, {1280, 720}, 0},    // all of it
    };
    for (const Case& c : cases) {
        const auto boxes = ScreenBands::around(kScreen, c.cover);
        EXPECT_EQ(boxes.size(), c.boxes);
        expectPartition(boxes, c.low, c.high);
    }
}

TEST(ScreenBandsTest, ACoverOfNoWholePixelLeavesTheWholeScreen) {
    for (const UiRect& cover : {UiRect{{10.2f, 10.2f}, {0.6f, 50}}, UiRect{{2000, 0}, {100, 100}},
                                UiRect{{5, 5}, {0, 0}}})
        EXPECT_EQ(ScreenBands::around(kScreen, cover), (std::vector<Box>{{{0, 0}, kScreen}}));
}

}  // namespace
}  // namespace wl
