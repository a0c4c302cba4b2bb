/*
 * Plays the race scene through its HUD: judging gear shifts, the intro and countdown, the clock,
 * the speedometer, pausing, the tutorial prompt and the camera choice. The tests load the scene,
 * let time run and then read the UI manager, the boats and the store. The race runs at a time
 * scale of 2, so each second passed to run() is two game seconds and the launch at 26 comes after
 * run(13). Profile values have to be stored before load().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/profile/ProfileKeys.h"
#include "platform/vehicle/PedalButton.h"
#include "unit/game/race/RaceSceneFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;

struct RaceControlsTest : ::testing::Test, test::RaceSceneFixture {
    // Marks the tutorial as done, so the prompts do not stop the race in these tests.
    RaceControlsTest() { store.setInt(keys::Tutorial, 1); }

    static bool shown(const GameObject* object) { return object->activeInHierarchy(); }
    // The index of the first visible caption, or -1 when none is shown.
    int shownCaption() const {
        for (size_t i = 0; i < ui().CaptionGearShift.size(); ++i)
            if (shown(ui().CaptionGearShift[i])) return int(i);
        return -1;
    }
    // The shift follows at once, with no frame in between that could write another RPM.
    void shiftAt(float rpm) {
        ui().RPM = rpm;
        ui().GearShiftingBtn();
    }
    const CanvasGroup& hud() const { return *ui().ControlsScreen->getComponent<CanvasGroup>(); }
};

// The limits are inclusive: 5500 to 6000 is a perfect shift with caption 1, 5499 is below it with
// caption 0 and 6001 above it with caption 2. Two of the four shifts are perfect, and so the
// counters stand at 2.
TEST_F(RaceControlsTest, OnlyTheFirstFourShiftsAreJudged) {
    load();
    shiftAt(5499);
    EXPECT_EQ(shownCaption(), 0);
    shiftAt(5500);
    EXPECT_EQ(shownCaption(), 1);
    shiftAt(6001);
    EXPECT_EQ(shownCaption(), 2);
    shiftAt(6000);
    EXPECT_EQ(shownCaption(), 1);
    EXPECT_EQ(ui().perfectshiftCount, 2);
    EXPECT_EQ(store.getInt(keys::ShiftingMaster), 2);

    // A shift that is not judged leaves the old caption alone, so it is hidden by hand to show
    // that the fifth one brings up nothing.
    ui().CaptionGearShift[1]->setActive(false);
    shiftAt(5800);  // the fifth: nothing at all
    EXPECT_EQ(shownCaption(), -1);
    EXPECT_EQ(ui().perfectshiftCount, 2);
    EXPECT_EQ(store.getInt(keys::ShiftingMaster), 2);
}

TEST_F(RaceControlsTest, TenthPerfectShiftCompletesShiftingMaster) {
    // One short of the ten needed, so a single perfect shift completes the goal and pays 1000: 500
    // becomes 1500.
    store.setInt(keys::ShiftingMaster, 9);
    store.setInt(keys::Coins, 500);
    load();
    shiftAt(5700);
    EXPECT_EQ(store.getInt(keys::ShiftingMasterComCheck), 1);
    EXPECT_EQ(store.getInt(keys::Coins), 1500);
    shiftAt(5700);  // complete: the counter stays
    EXPECT_EQ(store.getInt(keys::ShiftingMaster), 10);
    // The other counter is not complete and starts from 0, so it takes both shifts while
    // ShiftingMaster stops at 10.
    EXPECT_EQ(store.getInt(keys::KnowHowShift), 2);
}

// The runs add up: 2.6, 10.1, 13.1, 13.7 and 14.7 s, doubled to the game times noted beside them.
TEST_F(RaceControlsTest, IntroCountdownAndLaunchOnGameTime) {
    load();
    EXPECT_EQ(hud().alpha, 0);
    EXPECT_FALSE(hud().interactable);
    run(2.6);  // 5.2 game seconds
    EXPECT_TRUE(shown(ui().ActionCam[1]));
    EXPECT_FALSE(shown(ui().ActionCam[0]));
    run(7.5);  // 20.2
    EXPECT_FALSE(shown(ui().ActionCam[2]));
    EXPECT_TRUE(engine->instance<Player>()->Camera->getComponent<Camera>()->enabled());
    EXPECT_EQ(engine->findActiveByName("Detector"), nullptr);
    EXPECT_EQ(hud().alpha, 1);
    // The controls are visible during the countdown but take no input until the launch.
    EXPECT_FALSE(hud().interactable);
    EXPECT_TRUE(shown(ui().CountDown[0]));
    run(3);  // 26.2
    EXPECT_TRUE(hud().interactable);
    EXPECT_TRUE(shown(ui().CountDown[3]));
    EXPECT_FALSE(shown(ui().CountDown[2]));
    EXPECT_TRUE(aiVehicle().controlEnabled);
    // The launch itself holds the gas pedal down and disables its button.
    EXPECT_TRUE(ui().GasBtn->getComponent<PedalButton>()->pressed);
    EXPECT_FALSE(ui().GasBtn->getComponent<Button>()->enabled());
    EXPECT_TRUE(ui().timerbool);
    EXPECT_TRUE(ui().gameObject().getComponent<AudioSource>()->enabled());
    run(0.6);  // 27.4
    EXPECT_FALSE(shown(ui().CountDown[3]));
    EXPECT_FALSE(shown(engine->instance<Player>()->sideparticle[0]));
    run(1);  // 29.4
    EXPECT_TRUE(shown(engine->instance<Player>()->sideparticle[0]));
    EXPECT_TRUE(shown(engine->instance<AIOpenent>()->sideparticle[1]));
}

TEST_F(RaceControlsTest, ClockShowsHalfTheScaledTimeSinceTheLaunch) {
    load();
    run(13);  // the launch is at 26 game seconds
    // timecount need not be 0 at the launch, so only its growth is checked. Two seconds of running
    // add 4 scaled seconds, and the shown divitime is half of that, 2.
    const float atLaunch = ui().timecount;
    run(2);
    EXPECT_NEAR(ui().divitime, 2.0f, 0.05f);
    EXPECT_NEAR(ui().timecount - atLaunch, 4.0f, 0.05f);
}

TEST_F(RaceControlsTest, TheSpeedometerShowsThePlayersBoatInWholeKmh) {
    load();
    run(1);
    EXPECT_EQ(ui().kmhmetertext->text, "0");
    run(15);  // three seconds after the launch
    const float speed = playerVehicle().speed;
    // Makes sure the boat is really moving, since a standing one would pass the comparison with
    // "0".
    ASSERT_GT(speed, 20);
    EXPECT_EQ(ui().kmhmetertext->text, std::to_string(std::lround(speed)));
}

TEST_F(RaceControlsTest, PauseAndResume) {
    load();
    run(14);
    ui().PauseBtn();
    EXPECT_EQ(engine->timeScale(), 0);
    EXPECT_EQ(application.masterVolume(), 0);
    const float clock = ui().divitime;
    // Frames go on while paused, but at a time scale of 0 the clock must not move.
    run(1);
    EXPECT_EQ(ui().divitime, clock);
    ui().ResumeBtn();
    // Resuming goes back to the race's own scale of 2, not to 1.
    EXPECT_EQ(engine->timeScale(), 2);
    EXPECT_EQ(application.masterVolume(), 1);
}

TEST_F(RaceControlsTest, PromptsOnlyInTheTutorialRace) {
    load();
    // The same moment at which the tutorial race below is stopped by its prompt; here the scale
    // stays at 2.
    run(16);
    EXPECT_EQ(engine->timeScale(), 2);
    EXPECT_FALSE(shown(ui().prompts().GearShiftTutorial));
    // Dismissing a prompt that was never shown must not set the tutorial flag.
    ui().TutorialOff();
    EXPECT_FALSE(ui().prompts().tutorialCheckO);
    run(10);
    EXPECT_FALSE(shown(ui().prompts().NosTutorial));
}

TEST_F(RaceControlsTest, CameraShotFollowsTheGapBetweenTheBoats) {
    load();
    Player& player = *engine->instance<Player>();
    Animator& camera = *player.CameraAnimation;
    GameObject& ai = *player.AIBoat;
    // The boat is placed relative to the player, so only the gap counts. At 40 the Cam2B shot is
    // chosen and at 20 Cam3B, with the other flag cleared each time after a single frame.
    ai.transform.position = player.gameObject().transform.position + glm::vec3(0, 0, 40);
    engine->step(1.0 / 60);
    EXPECT_TRUE(camera.getBool("Cam2B"));
    EXPECT_FALSE(camera.getBool("Cam3B"));
    ai.transform.position = player.gameObject().transform.position + glm::vec3(0, 0, 20);
    engine->step(1.0 / 60);
    EXPECT_FALSE(camera.getBool("Cam2B"));
    EXPECT_TRUE(camera.getBool("Cam3B"));
}

// Leaves the Tutorial key unset, which is what makes this the tutorial race.
struct TutorialRaceTest : ::testing::Test, test::RaceSceneFixture {};

TEST_F(TutorialRaceTest, GearShiftPromptHoldsTheRaceUntilDismissed) {
    load();
    UIManager& hud = ui();
    run(16);
    EXPECT_EQ(engine->timeScale(), 0);
    EXPECT_TRUE(hud.prompts().GearShiftTutorial->activeInHierarchy());
    // A time scale of 0 alone is not enough: the race clock and both boats' sounds are switched
    // off as well, and TutorialOff() has to bring them back.
    EXPECT_FALSE(hud.timerbool);
    EXPECT_FALSE(hud.car1SoundObj->activeSelf());
    EXPECT_FALSE(hud.car2SoundObj->activeSelf());
    hud.TutorialOff();
    EXPECT_EQ(engine->timeScale(), 2);
    EXPECT_TRUE(hud.timerbool);
    EXPECT_TRUE(hud.prompts().tutorialCheckO);
    EXPECT_TRUE(hud.car1SoundObj->activeSelf());
}

}  // namespace
}  // namespace wl
