/*
 * Checks the bounds of random ranges for integers and floats, and that equal seeds repeat.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace wl {
namespace {

TEST(Random, IntRangesExcludeTheTopAndFloatRangesIncludeBothEnds) {
    Random random(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.range(30, 60));
    EXPECT_EQ(*seen.begin(), 30);
    EXPECT_EQ(*seen.rbegin(), 59);
    EXPECT_EQ(seen.size(), 30u);
    for (int i = 0; i < 1000; ++i) {
        // The bounds are only two float steps apart, so a rounding error in the scaling would soon
        // land outside them.
        const float f = random.range(0.5f, 0.5000001f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 0.5000001f);
    }
    EXPECT_EQ(random.range(5, 5), 5);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

}  // namespace
}  // namespace wl
