/*
 * Checks that ToastView turns the state of a ToastQueue into a visible box, a text and a fade. The
 * fixture provides the queue to an engine and wires a view to its box, label and background;
 * frame() then moves the queue and the engine on together. Tests put toasts in the queue and read
 * the result off the UI components, never calling the view themselves.
 */
#include "platform/toast/ToastView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/toast/ToastQueue.h"

namespace wl {
namespace {

// A toast box with its text, on a view, beside the queue the app advances once a frame.
struct ToastViewTest : ::testing::Test {
    // The canvas stays inactive until the view's three pointers are set, so it is not active half
    // wired. The pending starts run last, leaving the view ready for the first frame.
    ToastViewTest() {
        registerClasses();
        log.setEchoToStderr(false);
        engine = std::make_unique<Engine>(log, store, settings);
        engine->provide(&toasts);
        engine->scenes().setSceneDirs({WL_TEST_FIXTURE_DIR "/scenes"});
        engine->scenes().loadNow("Empty");
        GameObject& root = engine->find("Holder")->addChild("ToastCanvas");
        root.setActive(false);
        GameObject& box = root.addChild("Toast");
        background = &box.addComponent<Image>();
        background->color = {0.1f, 0.1f, 0.1f, 0.8f};
        label = &box.addChild("Text").addComponent<Text>();
        view = &root.addComponent<ToastView>();
        view->box = &box;
        view->label = label;
        view->background = background;
        root.setActive(true);
        engine->runPendingStarts();
    }
    // The queue moves first, so the view sees this frame's toast and not the last one's.
    void frame(double seconds) {
        toasts.advance(seconds);
        engine->step(seconds);
    }

    Log log;
    MemoryStore store;
    Settings settings;
    ToastQueue toasts;
    // Declared after the objects it is built on, so it is destroyed before them.
    std::unique_ptr<Engine> engine;
    ToastView* view = nullptr;
    Text* label = nullptr;
    Image* background = nullptr;
};

TEST_F(ToastViewTest, ShowsEachToastInTurnAndHidesTheBoxWhenNoneIsUp) {
    frame(0.1);
    EXPECT_FALSE(view->box->activeSelf());
    toasts.show("Press Again to Exit");
    toasts.show("No Internet Connection");
    frame(0.1);
    ASSERT_TRUE(view->box->activeSelf());
    EXPECT_EQ(label->text, "Press Again to Exit");
    EXPECT_FLOAT_EQ(background->color.a, 0.8f);
    // With the 0.1 s already spent, these two seconds outlast the first toast's two and bring up
    // the second.
    frame(1.0);
    frame(1.0);
    EXPECT_EQ(label->text, "No Internet Connection");
    frame(2.0);
    EXPECT_FALSE(view->box->activeSelf());
}

TEST_F(ToastViewTest, FadesOverTheLastQuarterSecondAndComesBackWhole) {
    toasts.show("first");
    toasts.show("second");
    frame(ToastQueue::kDuration - ToastQueue::kFadeSeconds / 2);
    EXPECT_NEAR(label->color.a, 0.5f, 1e-3);
    // The fade scales the background's own alpha: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(background->color.a, 0.4f, 1e-3);
    frame(ToastQueue::kFadeSeconds);
    EXPECT_EQ(label->text, "second");
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
}

}  // namespace
}  // namespace wl
