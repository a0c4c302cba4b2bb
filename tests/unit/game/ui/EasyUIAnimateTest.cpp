/*
 * Checks the move, scale and colour animations that a UI element plays when it is enabled. Tests
 * set the fields while the element is still hidden, then call show, because the settings are read
 * when the animation starts. Frames are then run by hand and the position, scale or alpha is
 * compared with the expected curve. Where a moment falls in the middle of a tween, a tolerance
 * allows for whole frames.
 */
#include "game/ui/EasyUIAnimate.h"

#include <gtest/gtest.h>

#include "unit/game/ui/UiEffectsFixture.h"

namespace wl {
namespace {

struct EasyUIAnimateTest : ::testing::Test, test::UiEffectsFixture {};

TEST_F(EasyUIAnimateTest, DefaultsAreTheDocumentedOnes) {
    EasyUIAnimate a;
    EXPECT_FALSE(a.Move);
    EXPECT_EQ(a.MoveTime, 0.5f);
    EXPECT_TRUE(a.MoveIgnoreTimescale);
    EXPECT_TRUE(a.MoveStartOnEnable);
    EXPECT_EQ(a.StartScale, 0);
    EXPECT_EQ(a.EndScale, 1);
    EXPECT_TRUE(a.ScaleStartInEnable);
    EXPECT_EQ(a.StartColor, (Color{1, 1, 1, 0}));
    EXPECT_EQ(a.EndColor, (Color{1, 1, 1, 1}));
    EXPECT_EQ(a.DoColorTime, 1);
    EXPECT_EQ(a.DoColorDelay, 1);
    EXPECT_EQ(a.MoveEasy, Ease::Linear);
}

TEST_F(EasyUIAnimateTest, EachEnableJumpsLeftAndSlidesBackLinearlyInHalfARealSecond) {
    GameObject& panel = element("Panel");
    EasyUIAnimate& a = animate(panel);
    a.Move = true;
    a.MoveStartX = -1000;
    for (int time = 0; time < 2; ++time) {
        show(panel);
        EXPECT_EQ(position(panel).x, -1000);
        // The second round runs at double game speed. If the tween followed game time, it would
        // already be finished after 0.25 seconds instead of being halfway.
        engine->setTimeScale(time == 0 ? 1 : 2);  // real time: the game's speed does not matter
        run(0.25);
        // 1000 units in 0.5 seconds are 2000 a second, so the margin of 40 allows for 0.02 seconds
        // of travel.
        EXPECT_NEAR(position(panel).x, -500, 40);
        run(0.3);
        EXPECT_EQ(position(panel).x, 0);
        panel.setActive(false);
    }
    EXPECT_EQ(log.recordText().find("Missing Reference"), std::string::npos);
}

TEST_F(EasyUIAnimateTest, DefaultFadeIsTransparentForASecondThenOpaqueInOne) {
    GameObject& label = element("Label");
    animate(label).DoColorTween = true;
    show(label);
    EXPECT_EQ(alpha(label), 0);
    // The checks fall at 0.95, 1.5 and 2.05 seconds: just before the one-second delay ends,
    // halfway through the fade and just after it.
    run(0.95);
    EXPECT_EQ(alpha(label), 0);
    run(0.55);
    EXPECT_NEAR(alpha(label), 0.5f, 0.05f);
    run(0.55);
    EXPECT_EQ(alpha(label), 1);
}

TEST_F(EasyUIAnimateTest, PoppingGrowsAndShrinksInHalvesWithoutEnd) {
    GameObject& badge = element("Badge");
    EasyUIAnimate& a = animate(badge);
    a.Scale = true;
    a.PopingEffect = true;
    a.StartScale = 1;
    a.EndScale = 1.2f;
    // ScaleTime covers the whole cycle, so growing and shrinking take 0.5 seconds each.
    a.ScaleTime = 1;
    show(badge);
    for (int cycle = 0; cycle < 3; ++cycle) {
        run(0.5);
        EXPECT_NEAR(badge.transform.scale.x, 1.2f, 0.02f) << cycle;
        run(0.5);
        EXPECT_NEAR(badge.transform.scale.x, 1.0f, 0.02f) << cycle;
    }
}

TEST_F(EasyUIAnimateTest, DisablingOneElementLeavesTheOthersAnimating) {
    GameObject& first = element("First");
    GameObject& second = element("Second");
    for (GameObject* o : {&first, &second}) {
        EasyUIAnimate& a = animate(*o);
        a.Move = true;
        a.MoveStartX = -100;
        a.MoveTime = 1;
    }
    show(first);
    show(second);
    run(0.3);
    // Stopped at 0.3 of its one-second move, the first element must stay where it is. The second
    // has had 1.1 seconds by the end and is at 0.
    first.setActive(false);
    const float stopped = position(first).x;
    run(0.8);
    EXPECT_EQ(position(first).x, stopped);
    EXPECT_EQ(position(second).x, 0);
}

TEST_F(EasyUIAnimateTest, ARepeatingMoveStartsAgainFromTheStartPoint) {
    GameObject& arrow = element("Arrow");
    EasyUIAnimate& a = animate(arrow);
    a.Move = true;
    a.MoveRepeating = true;
    a.MoveStartY = 0;
    a.MoveEndY = 100;
    show(arrow);
    float last = position(arrow).y;
    int restarts = 0;
    // 120 frames are 2 seconds, which holds four moves of the default 0.5 seconds and so three
    // jumps back between them.
    for (int frame = 0; frame < 120; ++frame) {
        engine->step(1.0 / 60);
        const float now = position(arrow).y;
        if (now < last) {
            ++restarts;
            // The move covers about 3.3 units a frame, so a position under 10 means a fresh start,
            // where a move in reverse would still be near 100.
            EXPECT_LT(now, 10);  // back at the start, never sliding backwards
        }
        last = now;
    }
    EXPECT_EQ(restarts, 3);
}

TEST_F(EasyUIAnimateTest, APendingDelayWaitsWhilePausedEvenForRealTimeTweens) {
    GameObject& panel = element("Panel");
    EasyUIAnimate& a = animate(panel);
    a.Move = true;
    a.MoveStartX = -200;
    a.MoveDelay = 0.5f;
    engine->setTimeScale(0);
    show(panel);
    // The start position is applied at once, before the delay, so the panel waits at -200.
    run(2);
    EXPECT_EQ(position(panel).x, -200);
    engine->setTimeScale(1);
    // The delay of 0.5 seconds starts to run only now, and the move takes another 0.5, so 1.1
    // seconds are enough for both.
    run(1.1);
    EXPECT_EQ(position(panel).x, 0);
}

TEST_F(EasyUIAnimateTest, BoomerangWithoutRepeatingGoesBackAndForthForEver) {
    GameObject& glow = element("Glow");
    EasyUIAnimate& a = animate(glow);
    a.DoColorTween = true;
    a.BoomerangColor = true;
    a.DoColorDelay = 0;
    // Unlike ScaleTime in the popping effect, this is the time for one direction, so a full cycle
    // takes a second.
    a.DoColorTime = 0.5f;
    show(glow);
    for (int cycle = 0; cycle < 3; ++cycle) {
        run(0.5);
        EXPECT_NEAR(alpha(glow), 1, 0.05f) << cycle;
        run(0.5);
        EXPECT_NEAR(alpha(glow), 0, 0.05f) << cycle;
    }
}

TEST_F(EasyUIAnimateTest, TheFirstActivationPlaysEachAnimationOnce) {
    GameObject& panel = element("Panel");
    EasyUIAnimate& a = animate(panel);
    a.Move = true;
    a.MoveStartX = -100;
    a.MoveDisableObjectOnComplete = true;  // reports each completion in the log
    show(panel);
    run(0.6);
    size_t reports = 0;
    for (const auto& line : log.record())
        reports += line.text.find("Missing Reference") != std::string::npos;
    EXPECT_EQ(reports, 1u);
}

}  // namespace
}  // namespace wl
