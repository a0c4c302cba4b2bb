/*
 * Runs the Animator inside a real engine: each test writes a scene as JSON, loads it, sets
 * triggers and bools or calls Play, steps the engine, and then looks at the current state and the
 * object's transform. States carry the pose to move to and how long that takes; transitions say
 * which trigger and which bool values lead from one state to another. Wrong names at run time and
 * mistakes in the scene file are checked through the log text. The class information that the
 * console uses is read as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "unit/engine/EngineFixture.h"
#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

// The race camera: triggers Cam1 and Cam2, booleans Cam2B and Cam3B.
constexpr const char* kCameraScene = R"({"objects": [{
  "name": "Camera", "position": [0, 10, -20],
  "components": [{"class": "Animator", "fields": {
    "states": [
      "Intro",
      {"name": "Cam1", "position": [0, 4, -10], "rotation": [10, 0, 0], "duration": 1},
      {"name": "Cam2", "position": [5, 3, -6], "duration": 0.5, "ease": "smooth"},
      {"name": "Cam3", "position": [-5, 3, -6], "rotation": [0, 30, 0], "duration": 0.5}
    ],
    "transitions": [
      {"from": "Intro", "to": "Cam1", "trigger": "Cam1"},
      {"from": "*", "to": "Cam2", "trigger": "Cam2", "when": {"Cam2B": true}},
      {"from": "Cam2", "to": "Cam3", "when": {"Cam3B": true, "Cam2B": false}},
      {"from": "Cam3", "to": "Cam2", "when": {"Cam2B": true}}
    ]}}]
}]})";

// Each test gets its own engine and folder, so parameters, log lines and scene files do not carry
// over between tests.
struct AnimatorTest : ::testing::Test {
    void load(const std::string& json, const std::string& name = "Anim") {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // loadNow() opens it.
        std::ofstream(dir.path() / (name + ".json")) << json;
        fixture.engine->scenes().setSceneDirs({dir.path()});
        // Kept rather than asserted here, because the test with the faulty scene expects false.
        loaded = fixture.engine->scenes().loadNow(name);
    }
    Animator& animator(const std::string& path) {
        // The object and its Animator must exist, as neither pointer is checked; a test that
        // doubts its scene asserts loaded first.
        return *fixture.engine->find(path)->getComponent<Animator>();
    }
    glm::vec3 position(const std::string& path) {
        return fixture.engine->find(path)->transform.position;
    }

    test::EngineFixture fixture;
    test::TemporaryDirectory dir;
    bool loaded = false;
};

void expectNear(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

TEST_F(AnimatorTest, StartsInTheFirstStateAndATriggerMovesTheObjectOverTheDuration) {
    load(kCameraScene);
    ASSERT_TRUE(loaded) << fixture.log.recordText();
    Animator& a = animator("Camera");
    EXPECT_EQ(a.currentState(), "Intro");
    fixture.run(1);
    EXPECT_EQ(a.currentState(), "Intro") << "nothing happens without a trigger";
    expectNear(position("Camera"), {0, 10, -20});

    a.SetTrigger("Cam1");
    // Intro has no pose, so the motion starts from the object's own position. Half of Cam1's one
    // second takes y from 10 towards 4, to 7, and z from -20 towards -10, to -15.
    fixture.run(0.5);
    EXPECT_EQ(a.currentState(), "Cam1");
    EXPECT_FALSE(a.isTriggerSet("Cam1")) << "taking the transition consumed the trigger";
    expectNear(position("Camera"), {0, 7, -15});  // half way, linear
    // 0.5 and 0.6 make 1.1 seconds, past the duration of 1, so this also checks that the object
    // stops at the target.
    fixture.run(0.6);
    expectNear(position("Camera"), {0, 4, -10});
    expectNear(fixture.engine->find("Camera")->transform.rotation, {10, 0, 0});
    EXPECT_TRUE(a.motionFinished());
}

TEST_F(AnimatorTest, TriggersAndBoolsTogetherAsTheRaceCameraSetsThemEveryFrame) {
    load(kCameraScene);
    Animator& a = animator("Camera");
    a.SetTrigger("Cam1");
    // Long enough for Cam1's one-second motion to end, so the move to Cam2 begins from rest.
    fixture.run(1.2);
    // d > 34: trigger Cam2, Cam2B true, Cam3B false, every frame.
    for (int i = 0; i < 60; ++i) {
        // The transition from "*" also matches Cam2 itself, so the repeated trigger could restart
        // the state on each frame if the Animator did not prevent it.
        a.SetTrigger("Cam2");
        a.SetBoolTrue("Cam2B");
        a.SetBoolFalse("Cam3B");
        fixture.engine->step(1.0 / 60);
        EXPECT_EQ(a.currentState(), "Cam2");
    }
    // The 60 steps make one second and Cam2 needs half of that, so the "smooth" ease has no effect
    // on the position reached.
    expectNear(position("Camera"), {5, 3, -6});
    // The limit leaves room for one step: 59/60 is about 0.983.
    EXPECT_GE(a.stateTime(), 0.98f) << "setting the trigger again does not restart the state";
    // d < 34: Cam2B false, Cam3B true.
    a.SetBoolFalse("Cam2B");
    a.SetBoolTrue("Cam3B");
    // Cam2 to Cam3 has no trigger, so the two bools are enough. With the next run, 0.55 seconds
    // pass, which covers Cam3's 0.5.
    fixture.run(0.25);
    EXPECT_EQ(a.currentState(), "Cam3");
    fixture.run(0.3);
    expectNear(position("Camera"), {-5, 3, -6});
    a.SetBoolTrue("Cam2B");
    fixture.engine->step(1.0 / 60);
    EXPECT_EQ(a.currentState(), "Cam2");
}

TEST_F(AnimatorTest, UnknownParametersAndStatesAreErrorLines) {
    load(kCameraScene);
    Animator& a = animator("Camera");
    // A wrong name writes a log line instead of throwing, and the Animator stays in the state it
    // was in.
    a.SetTrigger("Cam9");
    a.SetBoolTrue("Cam1");  // a trigger, not a bool
    a.Play("Nowhere");
    const std::string text = fixture.log.recordText();
    EXPECT_NE(text.find("Animator.SetTrigger: no trigger named 'Cam9' (on Camera)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Animator.SetBoolTrue: no bool named 'Cam1'"), std::string::npos) << text;
    EXPECT_NE(text.find("Animator.Play: no state named 'Nowhere'"), std::string::npos) << text;
    EXPECT_EQ(a.currentState(), "Intro");
}

TEST_F(AnimatorTest, UnconditionalTransitionsWaitForTheMotionAndLoop) {
    load(R"({"objects": [{"name": "Banner", "components": [{"class": "Animator", "fields": {
      "states": [{"name": "Grow", "scale": [2, 2, 2], "duration": 0.5},
                 {"name": "Shrink", "scale": [1, 1, 1], "duration": 0.5}],
      "transitions": [{"from": "Grow", "to": "Shrink"}, {"from": "Shrink", "to": "Grow"}]}}]}]})");
    ASSERT_TRUE(loaded) << fixture.log.recordText();
    Animator& a = animator("Banner");
    fixture.run(0.25);
    EXPECT_EQ(a.currentState(), "Grow");
    // The scale grows from 1 to 2 in 0.5 seconds, so after 0.25 it is 1.5. A transition without
    // conditions must not cut this motion short.
    EXPECT_NEAR(fixture.engine->find("Banner")->transform.scale.x, 1.5, 1e-4);
    fixture.run(0.3);
    EXPECT_EQ(a.currentState(), "Shrink");
    // 1.05 seconds have passed by now, two motions of 0.5 and a little more, so the loop is back
    // in Grow.
    fixture.run(0.5);
    EXPECT_EQ(a.currentState(), "Grow");
}

TEST_F(AnimatorTest, AStateCanHideItsObjectAndShowingItAgainStartsOver) {
    load(R"({"objects": [{"name": "Banner", "components": [{"class": "Animator", "fields": {
      "states": ["Shown", {"name": "Gone", "active": false}],
      "transitions": [{"from": "Shown", "to": "Gone", "trigger": "Hide"}]}}]}]})");
    Animator& a = animator("Banner");
    GameObject& banner = *fixture.engine->find("Banner");
    fixture.run(0.1);
    a.SetTrigger("Hide");
    fixture.engine->step(1.0 / 60);
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_EQ(a.currentState(), "Gone");
    // No engine step lies between this call and the checks, so the reset has to happen while the
    // object is being enabled.
    banner.setActive(true);
    EXPECT_EQ(a.currentState(), "Shown") << "enabled again, it is back in its first state";
    EXPECT_FALSE(a.isTriggerSet("Hide"));
    // Further frames show that nothing left over from before hides the banner again.
    fixture.run(0.5);
    EXPECT_TRUE(banner.activeSelf());
}

TEST_F(AnimatorTest, SpeedScalesAndTheTimeScaleStopsTheMotion) {
    load(kCameraScene);
    Animator& a = animator("Camera");
    a.speed = 2;
    a.SetTrigger("Cam1");
    // At speed 2, a quarter second counts as half a second, so Cam1 is half way, at the same point
    // as at normal speed after 0.5.
    fixture.run(0.25);
    expectNear(position("Camera"), {0, 7, -15});
    fixture.engine->setTimeScale(0);
    fixture.run(1);
    expectNear(position("Camera"), {0, 7, -15});
}

TEST_F(AnimatorTest, TheConsoleReadsStatesTransitionsAndTheCurrentState) {
    load(kCameraScene);
    Component& c = animator("Camera");
    const ClassInfo& info = *c.classInfo();
    EXPECT_EQ(std::get<std::string>(info.requireField("currentState").get(c, 0)), "Intro");
    EXPECT_EQ(info.requireField("states").size(c), 4u);
    EXPECT_EQ(std::get<std::string>(info.requireField("states").get(c, 3)), "Cam3");
    // The text puts the trigger first, then the bools; a bool that must be true appears as its
    // bare name.
    EXPECT_EQ(std::get<std::string>(info.requireField("transitions").get(c, 1)),
              "* -> Cam2 (Cam2, Cam2B)");
    // The bools come in name order, not in the order of the scene file, where Cam3B is written
    // first.
    EXPECT_EQ(std::get<std::string>(info.requireField("transitions").get(c, 2)),
              "Cam2 -> Cam3 (Cam2B=false, Cam3B)");
    // The current state can be read but not assigned; an operation such as SetTrigger is the way
    // to change it from here.
    EXPECT_THROW(info.requireField("currentState").set(c, 0, Value(std::string("Cam1"))),
                 std::invalid_argument);
    info.requireOperation("SetTrigger").call(c, Value(std::string("Cam1")));
    fixture.engine->step(1.0 / 60);
    EXPECT_EQ(std::get<std::string>(info.requireField("currentState").get(c, 0)), "Cam1");
}

TEST_F(AnimatorTest, TheSceneLoaderReportsBadStatesAndTransitions) {
    // One load has to report all these mistakes, not stop at the first. Indexes in the messages
    // count from 0, so the 7 is states/3, and the transition without "to" is transitions/1.
    load(R"({"objects": [{"name": "A", "components": [{"class": "Animator", "fields": {
      "states": ["Idle", {"name": "Idle"}, {"name": "Move", "position": [1, 2], "speed": 3}, 7],
      "transitions": [{"from": "Idle", "to": "Nowhere"}, {"from": "Idle"},
                      {"from": "*", "to": "Idle", "when": {"B": 1}}]}}]}]})");
    EXPECT_FALSE(loaded);
    const std::string text = fixture.log.recordText();
    for (const char* expected :
         {"/fields/states/1: a second state named 'Idle'", "/fields/states/2/position: ",
          "/fields/states/2/speed: unknown key", "/fields/states/3: expected a state name",
          "/fields/transitions/0/to: no state named 'Nowhere'",
          "/fields/transitions/1: expected {\"from\"",
          "/fields/transitions/2/when/B: expected true or false"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace wl
