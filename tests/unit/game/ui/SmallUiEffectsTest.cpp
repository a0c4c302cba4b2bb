/*
 * Runs four small UI components, frame by frame, on elements made by UiEffectsFixture: typed text,
 * a filling bar, a dialog's exit and the menu sounds. Each test adds the components while the
 * element is switched off, sets their options, shows it and then reads the state at chosen times.
 * The times sit just before or after an expected change, so a test's run() calls add up and cannot
 * be altered one by one.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/profile/ProfileKeys.h"
#include "game/ui/AnimateSlider.h"
#include "game/ui/DialogMove.h"
#include "game/ui/TypingEffect.h"
#include "game/ui/UISoundEffect.h"
#include "unit/game/ui/UiEffectsFixture.h"

namespace wl {
namespace {

struct SmallUiEffectsTest : ::testing::Test, test::UiEffectsFixture {
    // The story is set before the label is shown, since showing it is what empties the text and
    // starts the typing. The returned Text is the one the effect rewrites.
    Text& typingLabel(const std::string& story) {
        GameObject& o = element("Label", false);
        Text& text = o.addComponent<Text>();
        text.text = story;
        o.addComponent<TypingEffect>();
        return text;
    }
};

TEST_F(SmallUiEffectsTest, FiveCharactersAreEmptyForAWhileThenTypeOneAWait) {
    Text& text = typingLabel("HELLO");
    show(text.gameObject());
    EXPECT_EQ(text.text, "");
    run(0.68, 200);  // frames of 5 ms: a character every three frames
    EXPECT_EQ(text.text, "");
    std::vector<double> times;
    // The limit of 100 frames, half a second, ends the loop if typing stalls; the ASSERT below
    // then reports it before front() and back() are used on a vector that might be empty.
    for (int frame = 0; frame < 100 && text.text.size() < 5; ++frame) {
        const size_t before = text.text.size();
        engine->step(0.005);
        if (text.text.size() != before) times.push_back(engine->time().time);
    }
    ASSERT_EQ(times.size(), 5u);
    EXPECT_NEAR(times.front(), 0.7, 0.006);
    // Four waits of 0.0125 s are 0.05 s, but at 5 ms a frame each takes three frames, 0.06 s in
    // all. The tolerance covers that rounding.
    EXPECT_NEAR(times.back() - times.front(), 4 * 0.0125, 0.011);
    // frames longer than a wait: one character a frame
    text.gameObject().setActive(false);
    show(text.gameObject());
    run(0.7, 10);
    // Three more frames of 0.1 s add three letters to the first.
    run(0.3, 10);
    EXPECT_EQ(text.text, "HELL");  // the first at 0.7 s, then one a frame
}

TEST_F(SmallUiEffectsTest, DisabledMidTypingTheLabelKeepsItsWholeText) {
    Text& text = typingLabel("A longer hint");
    show(text.gameObject());
    run(0.75);
    // The whole text has 13 characters. Without this check the test could pass with the typing
    // already finished.
    ASSERT_LT(text.text.size(), 13u);
    text.gameObject().setActive(false);
    EXPECT_EQ(text.text, "A longer hint");
    show(text.gameObject());
    run(1);
    EXPECT_EQ(text.text, "A longer hint");
}

TEST_F(SmallUiEffectsTest, AFillTakesTenStepsWhileItsHighlightFadesAndEachEnableReplaysIt) {
    GameObject& bar = element("Bar");
    GameObject& handle = bar.addChild("Handle");
    Slider& slider = handle.addComponent<Slider>();
    GameObject& glow = element("Glow");
    glow.setActive(true);
    Image& glowImage = *glow.getComponent<Image>();
    auto& fill = bar.addComponent<AnimateSlider>();
    fill.Hower = &glow;
    // The second pass shows that enabling the bar again resets both the fill and the highlight.
    for (int time = 0; time < 2; ++time) {
        show(bar);
        // The first step is taken on showing, before any frame runs.
        EXPECT_FLOAT_EQ(fill.i, 0.1f);
        EXPECT_FLOAT_EQ(glowImage.color.a, 1);
        run(0.36);  // steps 2..8
        EXPECT_NEAR(fill.i, 0.8f, 1e-5);
        EXPECT_NEAR(glowImage.color.a, 0.7f, 1e-5);
        run(0.1);  // steps 9, 10
        // Adding 0.1f ten times in float gives slightly more than 1, hence a strict comparison
        // here and a tolerance for the bar and the slider.
        EXPECT_GT(fill.i, 1.0f);
        EXPECT_NEAR(bar.getComponent<Image>()->fillAmount, 1.0f, 1e-5);
        EXPECT_NEAR(slider.value, 1.0f, 1e-5);
        EXPECT_NEAR(glowImage.color.a, 0.1f, 1e-5);
        EXPECT_TRUE(glow.activeSelf());
        run(0.05);  // step 11 hides the highlight and stops
        EXPECT_FALSE(glow.activeSelf());
        EXPECT_FALSE(fill.isInvoking("RepeatSlider"));
        bar.setActive(false);
    }
}

TEST_F(SmallUiEffectsTest, ADialogPlaysItsExitThenHidesAndCanOpenAgain) {
    GameObject& dialog = element("Dialog");
    dialog.addComponent<CanvasGroup>();
    EasyUIAnimate& entrance = animate(dialog);
    entrance.Move = true;
    entrance.MoveStartY = -900;
    EasyUIAnimate& exit = animate(dialog);
    exit.Move = true;
    exit.MoveEndY = -900;
    exit.MoveTime = 0.4f;
    // The second animation is the exit. It must be off before the dialog is shown, or it would
    // play together with the entrance.
    exit.setEnabled(false);
    auto& mover = dialog.addComponent<DialogMove>();
    mover.dialogObject = &dialog;
    show(dialog);
    run(0.6);
    EXPECT_EQ(position(dialog).y, 0);

    mover.ObjectMoveExit();
    EXPECT_TRUE(exit.enabled());
    EXPECT_FALSE(dialog.getComponent<CanvasGroup>()->blocksRaycasts);
    // The exit move takes 0.4 s, so at 0.45 s it has arrived but the dialog is still active; by
    // 0.55 s it is hidden. Raycasts stay blocked off in between and come back once it is hidden,
    // ready for the next opening.
    run(0.45);
    EXPECT_EQ(position(dialog).y, -900);
    EXPECT_TRUE(dialog.activeSelf());
    run(0.1);
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_FALSE(exit.enabled());
    EXPECT_TRUE(dialog.getComponent<CanvasGroup>()->blocksRaycasts);

    // opened again: the entrance plays, the exit does not
    show(dialog);
    EXPECT_EQ(position(dialog).y, -900);
    run(0.6);
    EXPECT_EQ(position(dialog).y, 0);
    // reopened while closing: it stays
    mover.ObjectMoveExit();
    // Halfway through the exit. The 0.6 s after Reopen go past the moment when the dialog would
    // have been hidden.
    run(0.2);
    mover.Reopen();
    run(0.6);
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_EQ(position(dialog).y, 0);
}

TEST_F(SmallUiEffectsTest, ByDefaultTheDialogHiddenIsTheElementsParent) {
    GameObject& dialog = element("Dialog");
    GameObject& box = dialog.addChild("Box");
    box.addComponent<RectTransform>();
    animate(box);
    animate(box).setEnabled(false);
    auto& mover = box.addComponent<DialogMove>();
    show(dialog);
    // dialogObject was left unset, so the parent is switched off. activeSelf is an object's own
    // flag, which is why the box still reports true.
    mover.ObjectMoveExit();
    run(0.55);
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_TRUE(box.activeSelf());
}

TEST_F(SmallUiEffectsTest, MenuSoundsPlayTheirClipsAndAreSilentWithGameSoundsOff) {
    // A stored 0 means sounds on and 1 means off. The value is written before the player is shown.
    for (int gameSound : {0, 1}) {
        store.setInt(profile::keys::GameSound, gameSound);
        GameObject& player = element("Sounds" + std::to_string(gameSound), false);
        auto& source = player.addComponent<AudioSource>();
        auto& sounds = player.addComponent<UISoundEffect>();
        sounds.SoundEfx = {"boatBought", "raceStart", "upgradeBought"};
        show(player);
        sounds.StartRaceSound();
        // The race sound is entry 1 of SoundEfx and the upgrade sound entry 2, so the order of the
        // list matters. The clip is set even when the source is muted.
        EXPECT_EQ(source.clip, "raceStart");
        sounds.BuyUpgrade();
        EXPECT_EQ(source.clip, "upgradeBought");
        EXPECT_EQ(source.mute, gameSound == 1);
    }
}

}  // namespace
}  // namespace wl
