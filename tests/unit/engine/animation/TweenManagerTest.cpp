/*
 * Checks the tween manager by starting plans and letting the engine run its frames. A plan holds
 * the values to go from and to, a duration, a clock, an apply function that writes each step and a
 * callback for the end. The fixture counts completions, so a test can tell a tween that finished
 * from one that was replaced, stopped or failed. The easing curves are compared with tweeny's
 * separately, without an engine.
 */
#include "engine/animation/TweenManager.h"

#include <gtest/gtest.h>

#include <tweeny/easing.h>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

struct TweenManagerTest : ::testing::Test, test::EngineFixture {
    TweenManagerTest() {
        engine->scenes().loadNow("Empty");
        rect = &engine->find("Holder")->addComponent<RectTransform>();
        engine->runPendingStarts();
    }

    // The plan the tests start from, changing what they need: (0, 0) to (100, 50). TweenValues has
    // room for four numbers, and a position uses the first two.
    TweenPlan slide(double seconds, Clock clock = Clock::Game) {
        TweenPlan plan;
        plan.owner = rect;
        // Target and channel together tell which value is being moved; a second plan with the same
        // pair replaces the first.
        plan.target = rect;
        plan.channel = TweenChannel::Position;
        plan.from = {0, 0, 0, 0};
        plan.to = {100, 50, 0, 0};
        plan.duration = seconds;
        plan.clock = clock;
        RectTransform* target = rect;
        plan.apply = [target](const TweenValues& v) { target->anchoredPosition = {v[0], v[1]}; };
        plan.onComplete = [this] { ++completions; };
        return plan;
    }

    TweenManager& tweens() { return engine->tweens(); }

    RectTransform* rect = nullptr;
    int completions = 0;
};

TEST(EaseTest, CurvesAreTweenysAndNamedByTheirCodes) {
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
    EXPECT_FLOAT_EQ(easeProgress(Ease::OutQuad, 0.3f),
                    tweeny::easing::quadraticOut.run(0.3f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(easeProgress(Ease::OutBounce, 0.7f),
                    tweeny::easing::bounceOut.run(0.7f, 0.0f, 1.0f));
    EXPECT_GT(easeProgress(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    // Walks through all the codes from 1 to 31, so an ease whose name does not parse back to
    // itself fails with its code.
    for (int code = 1; code <= 31; ++code) {
        const auto ease = static_cast<Ease>(code);
        EXPECT_EQ(parseEase(easeName(ease)), ease) << code;
    }
    EXPECT_FALSE(parseEase("wobbly"));
}

TEST_F(TweenManagerTest, RunsOnGameTimeCompletesOnceAtTheExactEnd) {
    tweens().start(slide(0.5));
    run(0.25);
    // A frame moves x by 100/30, about 3.3, so a tolerance of 2 still notices a tween that is one
    // frame off.
    EXPECT_NEAR(rect->anchoredPosition.x, 50, 2);
    EXPECT_EQ(completions, 0);
    engine->setTimeScale(0);
    run(1);
    EXPECT_NEAR(rect->anchoredPosition.x, 50, 2);  // game time stands still
    engine->setTimeScale(1);
    run(0.3);
    // Compared exactly: the last step must land on the end value itself, although 0.55 seconds
    // overshoot the duration.
    EXPECT_EQ(rect->anchoredPosition.x, 100);
    EXPECT_EQ(rect->anchoredPosition.y, 50);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenManagerTest, RealTimeTweensRunWhilePausedAndTwiceAsSlowAtDoubleSpeed) {
    engine->setTimeScale(0);
    tweens().start(slide(0.5, Clock::Real));
    run(0.55);
    EXPECT_EQ(completions, 1);
    engine->setTimeScale(2);
    tweens().start(slide(0.5, Clock::Real));
    // Game time advances by 0.6 here and would finish the tween, but real time by 0.3, short of
    // the 0.5 it needs.
    run(0.3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, ZeroLengthShowsTheEndAtOnceAndCompletesNextFrame) {
    tweens().start(slide(0));
    // start() itself has to write the end value, as no frame has run yet; the callback waits for
    // the next step.
    EXPECT_EQ(rect->anchoredPosition.x, 100);
    EXPECT_EQ(completions, 0);
    engine->step(1.0 / 60);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, ATweenRestartingItselfWithoutLengthRunsOnceAFrame) {
    std::function<void()> again;
    TweenPlan plan = slide(0);
    // Captures again by reference and copies it into the next plan, so the variable must live
    // until the run is over. If start() completed such a plan at once, this would call itself
    // without end; with one completion a frame, half a second gives 30.
    again = [&] {
        ++completions;
        TweenPlan next = slide(0);
        next.onComplete = again;
        tweens().start(std::move(next));
    };
    plan.onComplete = again;
    tweens().start(std::move(plan));
    run(0.5);
    EXPECT_EQ(completions, 30);
}

TEST_F(TweenManagerTest, ANewTweenOfTheSameValueReplacesTheRunningOne) {
    const TweenId first = tweens().start(slide(1));
    TweenPlan back = slide(0.5);
    back.to = {-100, 0, 0, 0};
    tweens().start(std::move(back));
    EXPECT_FALSE(tweens().running(first));
    run(0.6);
    EXPECT_EQ(rect->anchoredPosition.x, -100);
    // Both plans count their completions, so 1 means that the replaced tween did not run its
    // callback.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, DisablingTheOwnerStopsItsTweensWithoutCompletingThem) {
    tweens().start(slide(0.5));
    run(0.2);
    const float reached = rect->anchoredPosition.x;
    rect->setEnabled(false);
    run(0.5);
    EXPECT_EQ(rect->anchoredPosition.x, reached);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenManagerTest, DestroyingTheTargetStopsTheTween) {
    GameObject& other = engine->find("Holder")->addChild("Other");
    auto& target = other.addComponent<RectTransform>();
    // The owner stays the fixture's component, which lives on, so it must be the loss of the
    // target that ends this tween.
    TweenPlan plan = slide(1);
    plan.target = &target;
    plan.apply = [&target](const TweenValues& v) { target.anchoredPosition.x = v[0]; };
    tweens().start(std::move(plan));
    engine->destroyLater(other);
    run(1.1);  // would write into a destroyed component if it went on
    EXPECT_EQ(tweens().count(), 0u);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenManagerTest, AFailingStepIsLoggedAndStopsOnlyThatTween) {
    TweenPlan failing = slide(0.5);
    // With the same target and channel, the second plan would replace this one before it had a
    // chance to fail.
    failing.target = nullptr;
    failing.apply = [](const TweenValues&) { throw std::runtime_error("boom"); };
    tweens().start(std::move(failing));
    tweens().start(slide(0.5));
    run(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_NE(log.recordText().find("boom"), std::string::npos);
}

}  // namespace
}  // namespace wl
