/*
 * Checks when the tutorial panels appear and what is stored at the end. Tests write the store
 * first, then build() creates the menu, whose start decides from the stored Tutorial value whether
 * to show step zero. A separate test covers the fill indicator.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/flow/TutorialFilAmount.h"
#include "game/flow/TutorialHandler.h"
#include "game/profile/ProfileKeys.h"
#include "unit/game/menu/MenuFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;

struct TutorialTest : ::testing::Test, test::MenuFixture {};

TEST_F(TutorialTest, APendingTutorialShowsStepZeroAtStartThenStepOneAsOftenAsAsked) {
    build();
    EXPECT_TRUE(tutorial->tutorialPanel->activeSelf());
    EXPECT_TRUE(tutorial->Tutorial[0]->activeSelf());
    EXPECT_FALSE(tutorial->Tutorial[1]->activeSelf());
    EXPECT_EQ(tutorial->i, 1);
    // Called twice on purpose: the step stays at 1 and does not run on to a further panel.
    tutorial->SeasonBoatDelarT();
    tutorial->SeasonBoatDelarT();
    EXPECT_TRUE(tutorial->Tutorial[1]->activeSelf());
    EXPECT_EQ(tutorial->i, 1);
    tutorial->TutorialComplete();
    EXPECT_EQ(storeInt(keys::Tutorial), 1);
}

TEST_F(TutorialTest, ADoneTutorialShowsNothing) {
    // Must come before build(), since the start reads this value.
    store.setInt(keys::Tutorial, 1);
    build();
    EXPECT_FALSE(tutorial->tutorialPanel->activeSelf());
    EXPECT_FALSE(tutorial->Tutorial[0]->activeSelf());
    EXPECT_EQ(tutorial->i, 0);
    tutorial->SeasonBoatDelarT();
    EXPECT_FALSE(tutorial->Tutorial[0]->activeSelf());
}

TEST_F(TutorialTest, TheFillIndicatorTakesItsOwnImageWhenShown) {
    build();
    // Created hidden so that the component wakes at setActive(true), when the Image it looks for
    // is already on the object.
    GameObject& indicator = add(*root, "Fill", false);
    Image& image = indicator.addComponent<Image>();
    auto& fill = indicator.addComponent<TutorialFilAmount>();
    indicator.setActive(true);
    EXPECT_EQ(fill.Filbar, &image);
    EXPECT_FLOAT_EQ(image.fillAmount, 1);
    run(0.2);
    EXPECT_FLOAT_EQ(image.fillAmount, 1) << "the routine leaves the image alone";
}

}  // namespace
}  // namespace wl
