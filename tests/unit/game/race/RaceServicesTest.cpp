/*
 * Checks which ad, analytics and game-service calls a race makes, and in what order. Each test
 * loads the scene, presses HUD buttons or ends the race, and compares the recorder's lines. take()
 * empties the record, so an expectation covers just the calls since the previous take(), and a
 * bare take() discards those of the setup.
 */
#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/RaceMode.h"
#include "unit/game/race/RaceSceneFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;
using Calls = std::vector<std::string>;

// What the race asks of ads, analytics and game services, and when.
struct RaceServicesTest : ::testing::Test, test::RaceSceneFixture {
    RaceServicesTest() {
        store.setInt(keys::Tutorial, 1);
        store.setInt(keys::RewardIfWin, 1000);
        store.setInt(keys::RaceMode, int(profile::RaceMode::QuickRace));
    }
};

TEST_F(RaceServicesTest, TheRaceStartsWithTheTopLeftBanner) {
    load();
    EXPECT_EQ(services.take(), Calls{"banner TopLeft"});
    run(14);  // intro and countdown ask for nothing more
    EXPECT_EQ(services.take(), Calls{});
}

TEST_F(RaceServicesTest, PauseResumeAndBack) {
    load();
    run(14);
    services.take();
    ui().PauseBtn();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(services.take(), (Calls{"ad PauseMenu", "event paused"}));
    ui().ResumeBtn();
    EXPECT_EQ(services.take(), Calls{"event backToMenuFromPause"});
    ui().RestartBtn();
    EXPECT_EQ(services.take(), Calls{});  // a restart shows no ad
    ui().BackBtn();
    EXPECT_EQ(services.take(),
              (Calls{"hide banner", "ad GameOverHome", "event backToMenuFromMissionResult"}));
}

TEST_F(RaceServicesTest, AWinLogsItsResultCompletesAchievementsAndPostsTheWinCount) {
    // Two wins on record make this the third in a row, and the stored 6 becomes the posted 7.
    store.setInt(keys::LuckyPilot, 2);
    store.setInt(keys::ScoreForLeaderboard, 6);
    load();
    services.take();
    ui().Winning();
    // The total contains a random start bonus, so the expected line is built from the HUD's own
    // number.
    const std::string result =
        "event missionResult " + std::to_string(ui().totalCoinGive) + " success";
    EXPECT_EQ(services.take(), (Calls{result, "achievement achievement_lucky_pilot 2000",
                                      "score leaderboard_top_scorer 7"}));
    run(6);  // the dialog credits the cash and asks for nothing
    EXPECT_EQ(services.take(), Calls{});
}

TEST_F(RaceServicesTest, ALossLogsNothingAndPostsNothing) {
    load();
    services.take();
    ui().perfectshiftCount = 4;
    ui().Loose();
    run(6);
    EXPECT_EQ(services.take(), Calls{});
}

TEST_F(RaceServicesTest, TheTenthPerfectShiftReportsShiftingMaster) {
    // No frame runs between the presses, so the RPM stays in the perfect window: the first makes 9
    // and reports nothing, the second makes 10.
    store.setInt(keys::ShiftingMaster, 8);
    load();
    services.take();
    ui().RPM = 5800;
    ui().GearShiftingBtn();
    EXPECT_EQ(services.take(), Calls{});
    ui().GearShiftingBtn();
    EXPECT_EQ(services.take(), Calls{"achievement achievement_shifting_master 1000"});
}

}  // namespace
}  // namespace wl
