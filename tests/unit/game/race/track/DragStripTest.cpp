/*
 * Runs whole drag races without the HUD and checks that the outcome depends on the seed, the
 * driver and the boats, but not on frame rate or bobbing. Tests start from the same race
 * description, change one setting and compare finish times or perfect shifts.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "game/race/track/DragStrip.h"

namespace wl {
namespace {

// Season 1: boat 0 with its stock upgrade torque against the season's AI boat.
DragRace seasonOneRace() {
    DragRace race;
    race.player = {870, 240, 1000};
    race.opponent = {1000, 205, 1000};
    race.seed = 7;
    return race;
}

const DragStrip& strip() {
    // Built on the first call and then shared, so the scene directory is handed over once for all
    // tests in the program.
    static const DragStrip track(WL_DEFAULT_ASSET_DIR "/scenes");
    return track;
}

TEST(DragStripTest, TheSameRaceComesOutTheSameAt30_60And144Fps) {
    DragRace race = seasonOneRace();
    race.framesPerSecond = 60;
    const DragRaceResult reference = strip().run(race);
    // Without a finish the times would mean nothing, so the test stops here. The comparisons below
    // are exact, with no tolerance, so even a tiny dependence on frame rate would show.
    ASSERT_TRUE(reference.finished);
    for (double fps : {30.0, 144.0}) {
        race.framesPerSecond = fps;
        const DragRaceResult result = strip().run(race);
        EXPECT_EQ(result.playerTime, reference.playerTime) << fps << " fps";
        EXPECT_EQ(result.opponentTime, reference.opponentTime) << fps << " fps";
        EXPECT_EQ(result.perfectShifts, reference.perfectShifts) << fps << " fps";
    }
}

TEST(DragStripTest, TheSeedDecidesTheRace) {
    DragRace race = seasonOneRace();
    const DragRaceResult first = strip().run(race);
    // Running the same description twice must give the same time; otherwise the difference seen
    // with seed 8 would prove nothing.
    EXPECT_EQ(strip().run(race).opponentTime, first.opponentTime);
    race.seed = 8;
    EXPECT_NE(strip().run(race).opponentTime, first.opponentTime)
        << "the AI's start reaction comes from the seeded random source";
}

TEST(DragStripTest, BobbingDoesNotChangeTheResult) {
    DragRace race = seasonOneRace();
    const DragRaceResult floating = strip().run(race);
    race.buoyancy = false;
    const DragRaceResult flat = strip().run(race);
    EXPECT_EQ(floating.playerTime, flat.playerTime);
    EXPECT_EQ(floating.opponentTime, flat.opponentTime);
}

TEST(DragStripTest, TheDriverShiftsInsideTheWindowInEveryGearAndThePoorDriverNever) {
    DragRace race = seasonOneRace();
    for (uint64_t seed : {1, 2, 3}) {
        race.seed = seed;
        race.driver = DragDriver::OnTime;
        // Four perfect shifts are the full count for one race, and several seeds show that it does
        // not hang on one lucky draw.
        EXPECT_EQ(strip().run(race).perfectShifts, 4) << "seed " << seed;
        race.driver = DragDriver::Poor;
        EXPECT_EQ(strip().run(race).perfectShifts, 0) << "seed " << seed;
    }
}

TEST(DragStripTest, NitroAfterTheLastShiftWinsTime) {
    DragRace race = seasonOneRace();
    const float driven = strip().run(race).playerTime;
    race.driver = DragDriver::None;
    const float gasOnly = strip().run(race).playerTime;
    // The gain must exceed one fixed physics step, so a difference of a single step does not pass
    // as an advantage.
    EXPECT_LT(driven, gasOnly - Time::fixedDeltaTime);
}

TEST(DragStripTest, AFasterAiBoatFinishesSooner) {
    DragRace race = seasonOneRace();
    // Only the top speed changes between the two runs; the seed stays at 7, so the AI's start
    // reaction is the same.
    race.opponent.maxSpeed = 195;
    const float slow = strip().run(race).opponentTime;
    race.opponent.maxSpeed = 230;
    EXPECT_LT(strip().run(race).opponentTime, slow);
}

}  // namespace
}  // namespace wl
