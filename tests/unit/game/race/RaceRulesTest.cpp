/*
 * Pins the edges of the race's pure rules, which need no scene or store: judging a shift, choosing
 * the camera shot, picking the AI boat and drawing the start bonus.
 */
#include "game/race/RaceRules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace wl {
namespace {

using Verdict = RaceRules::ShiftVerdict;
using Shot = RaceRules::CameraShot;

TEST(RaceRules, PerfectShiftWindowIncludesBothEdges) {
    const std::pair<float, Verdict> cases[] = {
        {1000, Verdict::Early},   {5499.99f, Verdict::Early}, {5500, Verdict::Perfect},
        {5750, Verdict::Perfect}, {6000, Verdict::Perfect},   {6000.01f, Verdict::Late},
        {8000, Verdict::Late},
    };
    for (auto [rpm, verdict] : cases) EXPECT_EQ(RaceRules::judgeShift(rpm), verdict) << rpm;
}

TEST(RaceRules, CameraChangesShotEitherSideOfThirtyFour) {
    EXPECT_EQ(RaceRules::cameraShotFor(34.01f), Shot::Chase);
    EXPECT_EQ(RaceRules::cameraShotFor(33.99f), Shot::Alongside);
    // Exactly 34 belongs to neither side, so the current shot stays.
    EXPECT_EQ(RaceRules::cameraShotFor(34.0f), Shot::Keep);
}

TEST(RaceRules, AIBoatOfTheSeasonWithTheLastStandingInForSeasonSix) {
    struct Case {
        bool tutorial;
        int season;
        int expected;
    };
    // Outside the tutorial the index is season - 1, in the tutorial the season itself, both held
    // to 0 to 4 for five boats. Season 6 gives 5 and becomes 4; season 0 gives -1 and becomes 0.
    const Case cases[] = {
        {false, 1, 0}, {false, 5, 4}, {false, 6, 4},  // after every championship
        {false, 0, 0},                                // never chosen: the first
        {true, 0, 0},  {true, 3, 3},  {true, 5, 4},   // the tutorial race indexes by season
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaceRules::aiBoatIndex(c.tutorial, c.season, 5), c.expected)
            << c.tutorial << " " << c.season;
}

TEST(RaceRules, StartBonusCoversThirtyToFiftyNine) {
    Random random(3);
    std::set<int> seen;
    // The set is sorted, so its ends are the smallest and largest draw, and a size of 30 proves
    // that no value between them was left out.
    for (int i = 0; i < 3000; ++i) seen.insert(RaceRules::drawStartBonus(random));
    EXPECT_EQ(*seen.begin(), 30);
    EXPECT_EQ(*seen.rbegin(), 59);
    EXPECT_EQ(seen.size(), 30u);
}

}  // namespace
}  // namespace wl
