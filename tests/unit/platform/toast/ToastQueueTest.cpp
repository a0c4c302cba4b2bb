/*
 * Drives a bare ToastQueue by hand, with no engine or view: show() puts texts in, advance() moves
 * its clock, and the checks read the toast that is up, how many wait and the last text asked for.
 * Each test builds its own queue.
 */
#include "platform/toast/ToastQueue.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(ToastQueue, ShowsEachToastForTwoSecondsThenTheNextInOrder) {
    ToastQueue toasts;
    EXPECT_FALSE(toasts.current());
    EXPECT_EQ(toasts.lastText(), "");
    toasts.show("first");
    toasts.show("second");
    toasts.show("third");
    EXPECT_EQ(toasts.lastText(), "third");
    ASSERT_TRUE(toasts.current());
    EXPECT_EQ(toasts.current()->text, "first");
    toasts.advance(1.5);
    EXPECT_DOUBLE_EQ(toasts.current()->remaining, 0.5);
    toasts.advance(0.5);
    EXPECT_EQ(toasts.current()->text, "second");
    EXPECT_DOUBLE_EQ(toasts.current()->remaining, ToastQueue::kDuration);
    toasts.advance(2);
    EXPECT_EQ(toasts.current()->text, "third");
    toasts.advance(2);
    EXPECT_FALSE(toasts.current());
    EXPECT_EQ(toasts.lastText(), "third");
}

TEST(ToastQueue, ARepeatOfTheLastToastIsNotQueuedAgain) {
    ToastQueue toasts;
    toasts.show("Press Again to Exit");
    toasts.show("Press Again to Exit");
    EXPECT_EQ(toasts.waiting(), 0u);
    toasts.show("other");
    toasts.show("other");
    EXPECT_EQ(toasts.waiting(), 1u);
    // Four seconds is the full time of both toasts, two seconds each, so neither is left.
    toasts.advance(4);
    toasts.show("other");  // shown before, but gone: it shows again
    EXPECT_TRUE(toasts.current());
}

TEST(ToastQueue, AFloodOfToastsKeepsOnlyAFewWaiting) {
    ToastQueue toasts;
    for (int i = 0; i < 100; ++i) toasts.show("toast " + std::to_string(i));
    // One toast is up and kMaxWaiting stand behind it; lastText() still names the newest request.
    EXPECT_EQ(toasts.waiting(), ToastQueue::kMaxWaiting);
    EXPECT_EQ(toasts.lastText(), "toast 99");
}

TEST(ToastQueue, AToastFadesOverItsLastQuarterSecond) {
    ToastQueue toasts;
    toasts.show("fading");
    EXPECT_FLOAT_EQ(toasts.current()->opacity(), 1);
    // This leaves half of kFadeSeconds to run, so the opacity is one half.
    toasts.advance(ToastQueue::kDuration - ToastQueue::kFadeSeconds / 2);
    EXPECT_NEAR(toasts.current()->opacity(), 0.5f, 1e-4);
}

}  // namespace
}  // namespace wl
