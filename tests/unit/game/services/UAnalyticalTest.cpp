/*
 * Checks the game's analytics from the play time counter to the event names written to disk.
 * Loading a scene brings in the UAnalytical object, which registers as the engine's AnalyticsLog,
 * sends the start event and counts scaled time; quitting or destroying the scenes sends the
 * closing event. The first tests follow that life across scene changes, and the last one compares
 * the label texts alone. The event file is read back to prove that nothing was sent twice.
 */
#include "game/services/UAnalytical.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Application.h"
#include "game/services/AnalyticsTexts.h"
#include "platform/analytics/AnalyticsService.h"
#include "unit/engine/EngineFixture.h"
#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

// The services are provided before a scene is loaded, because objects in the scene look for them
// when they start.
struct AnalyticalFixture : ::testing::Test {
    AnalyticalFixture() {
        fixture.engine->scenes().setSceneDirs({WL_TEST_FIXTURE_DIR "/scenes/services"});
        fixture.engine->provide(&analytics);
        fixture.engine->provide(&application);
    }

    // Reads one JSON object per line and keeps the event names in the order written. It runs while
    // the service is still alive, so it sees only what has already reached the file.
    std::vector<std::string> events() const {
        std::ifstream in(directory.path() / "analytics.jsonl");
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);)
            names.push_back(nlohmann::json::parse(line)["event"]);
        return names;
    }
    UAnalytical& analytical() { return *fixture.engine->instance<UAnalytical>(); }
    // Goes through the service and not through a kept pointer, since scene changes can replace or
    // destroy the object. With no service the cast of a null pointer gives null.
    UAnalytical* live() {
        auto* log = fixture.engine->service<AnalyticsLog>();
        return dynamic_cast<UAnalytical*>(log);
    }

    // The directory comes first because analytics takes its path. The fixture comes last and is
    // destroyed first, while the services that the engine points to still exist.
    test::TemporaryDirectory directory;
    AnalyticsService analytics{directory.path() / "analytics.jsonl", nullptr};
    Application application;
    test::EngineFixture fixture;
};

TEST_F(AnalyticalFixture, TheGameStartIsSentOnceWhateverTheScenesBringAndTheQuitOnce) {
    ASSERT_TRUE(fixture.engine->scenes().loadNow("AnalyticsFirst"));
    ASSERT_NE(live(), nullptr);
    EXPECT_EQ(analytics.lastEvent(), "game_start");
    fixture.run(1);
    ASSERT_TRUE(fixture.engine->scenes().loadNow("AnalyticsSecond"));
    fixture.run(1);
    // Loading the first scene again brings in another copy of its objects. It must neither send a
    // second start nor reset the counter: three runs of one second add up to 3.
    ASSERT_TRUE(fixture.engine->scenes().loadNow("AnalyticsFirst"));
    fixture.run(1);
    EXPECT_NEAR(live()->playTime(), 3.0f, 1e-3f) << "one counter ran through the switches";
    application.quit();
    fixture.run(0.5);
    EXPECT_EQ(analytics.lastEvent(), "GameQuit_GameplayTime: 0:0:3");
    fixture.engine->scenes().destroyAll();  // the end of the run sends no second quit
    EXPECT_EQ(events(), (std::vector<std::string>{"game_start", "GameQuit_GameplayTime: 0:0:3"}));
}

TEST_F(AnalyticalFixture, AGameEndedWithoutAQuitRequestStillSendsTheQuit) {
    ASSERT_TRUE(fixture.engine->scenes().loadNow("AnalyticsFirst"));
    // 2.5 seconds are reported as 0:0:2, because parts are truncated.
    fixture.run(2.5);
    fixture.engine->scenes().destroyAll();
    EXPECT_EQ(events(), (std::vector<std::string>{"game_start", "GameQuit_GameplayTime: 0:0:2"}));
    EXPECT_EQ(fixture.engine->service<AnalyticsLog>(), nullptr);
}

TEST_F(AnalyticalFixture, PlayTimeFollowsTheGameSpeed) {
    ASSERT_TRUE(fixture.engine->scenes().loadNow("AnalyticsFirst"));
    fixture.engine->setTimeScale(0);
    fixture.run(10);
    EXPECT_FLOAT_EQ(live()->playTime(), 0.0f) << "a pause counts nothing";
    fixture.engine->setTimeScale(2);
    // At double speed 30.25 seconds count as 60.5, which the pause event truncates to 0:1:0.
    fixture.run(30.25);
    EXPECT_NEAR(live()->playTime(), 60.5f, 1e-3f) << "a race counts double";
    live()->PauseEventLog();
    EXPECT_EQ(analytics.lastEvent(), "GamePaused_AtGameTime:0:1:0");
}

TEST_F(AnalyticalFixture, TheDirectOperationsUseTheirOwnCounter) {
    ASSERT_TRUE(fixture.engine->scenes().loadNow("AnalyticsFirst"));
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence the 1:2:5 in the mission event.
    fixture.run(3725, 1);  // whole seconds add up exactly in single precision
    UAnalytical& a = *live();
    a.MissionOrLevelStartedEventLog(3);
    EXPECT_EQ(analytics.lastEvent(), "MissionStarted_MissionNumber:3_GameTime1:2:5");
    a.MissionResultEventLog(1500, true);
    EXPECT_EQ(analytics.lastEvent(), "MissionComplete_Score:1500Mission Status: Successfull");
    a.ItemPurchaseEventLog("Boat 3", 12000);
    EXPECT_EQ(analytics.lastEvent(), "ItemPurchased_Name:Boat 3_ItemPrice:12000");
    a.LogEvent("anything at all");
    EXPECT_EQ(analytics.lastEvent(), "anything at all");
}

// Holds the finished text, not the inputs, because the label functions take different arguments
// and could not share one call in the test body.
struct TextCase {
    std::string text;
    std::string expected;
};

class AnalyticsTextsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(AnalyticsTextsTest, LabelsAreExact) {
    EXPECT_EQ(GetParam().text, GetParam().expected);
}

namespace T = AnalyticsTexts;
// Some labels have a colon before the time and others do not. Events are told apart by these exact
// strings, so a tidied label would count as a new event. Negative numbers pass through unchanged,
// and 7322 seconds read 2:2:2.
INSTANTIATE_TEST_SUITE_P(
    Texts, AnalyticsTextsTest,
    ::testing::Values(
        TextCase{T::garageOpened(3725.9f), "GarageOpened_GamePlayTime:1:2:5"},
        TextCase{T::shopOpened(59.99f), "ShopOpened_GameTime:0:0:59"},
        TextCase{T::missionStarted(3600), "MissionStarted_GameTime1:0:0"},
        TextCase{T::missionStartedNumbered(-7, 0), "MissionStarted_MissionNumber:-7_GameTime0:0:0"},
        TextCase{T::missionResult(1500, true),
                 "MissionComplete_Score:1500Mission Status: Successfull"},
        TextCase{T::missionResult(0, false), "MissionComplete_Score:0Mission Status: Failed"},
        TextCase{T::itemPurchased("", -1), "ItemPurchased_Name:_ItemPrice:-1"},
        TextCase{T::paused(61), "GamePaused_AtGameTime:0:1:1"},
        TextCase{T::backToMenuFromPause(0), "BackToMenuFromPause_GameTime:0:0:0"},
        TextCase{T::backToMenuFromMissionResult(0), "BackToMenuFromMission_GameTime:0:0:0"},
        TextCase{T::nextFromMissionResult(0), "NextMissionFromGameOver_GameTime0:0:0"},
        TextCase{T::gameQuit(7322), "GameQuit_GameplayTime: 2:2:2"}));

}  // namespace
}  // namespace wl
