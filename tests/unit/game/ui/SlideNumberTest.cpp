/*
 * Checks how SlideNumber counts a label's text towards a target in game time, and how FloatText
 * prints a float. The fixture puts a Text and a counter on one object; the tests call AddToNumber,
 * run the engine and read the counter's fields and the text.
 */
#include "game/ui/SlideNumber.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/ui/Text.h"
#include "game/ui/FloatText.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

struct SlideNumberTest : ::testing::Test, test::EngineFixture {
    SlideNumberTest() {
        registerClasses();
        // The scene has to be loaded first, as it supplies the Holder.
        engine->scenes().loadNow("Empty");
        GameObject& label = engine->find("Holder")->addChild("Label");
        text = &label.addComponent<Text>();
        text->text = "scene text";
        counter = &label.addComponent<SlideNumber>();
        engine->runPendingStarts();
    }
    Text* text = nullptr;
    SlideNumber* counter = nullptr;
};

TEST_F(SlideNumberTest, CountsToTheTargetInOneSecondShowingFractionsOnTheWay) {
    run(0.5);
    EXPECT_EQ(text->text, "scene text");  // untouched until the first change
    counter->AddToNumber(1500);
    run(0.5);
    // Half of 1500; the tolerance of 30 is 0.02 s of counting.
    EXPECT_NEAR(counter->currentNumber, 750, 30);
    run(0.55);
    EXPECT_EQ(text->text, "1500");
    EXPECT_EQ(counter->currentNumber, 1500);
}

TEST_F(SlideNumberTest, AddingMidwayContinuesFromTheShownValue) {
    counter->AddToNumber(1500);
    run(0.4);
    const float shown = counter->currentNumber;
    counter->AddToNumber(500);
    // A second change starts a new one-second count from the shown value to 1500 + 500.
    EXPECT_EQ(counter->initialNumber, shown);
    EXPECT_EQ(counter->desiredNumber, 2000);
    run(0.5);
    EXPECT_LT(counter->currentNumber, 2000);
    run(0.55);
    EXPECT_EQ(text->text, "2000");
}

TEST_F(SlideNumberTest, NegativeChangeCountsDownAndStopsExactly) {
    counter->AddToNumber(100);
    run(1.1);
    counter->AddToNumber(-130);
    run(1.1);
    EXPECT_EQ(counter->currentNumber, -30);
    EXPECT_EQ(text->text, "-30");
}

TEST_F(SlideNumberTest, FollowsGameSpeed) {
    engine->setTimeScale(2);
    counter->AddToNumber(80);
    // At double speed 0.52 s is 1.04 s of game time, enough to finish.
    run(0.52);
    EXPECT_EQ(text->text, "80");
    engine->setTimeScale(0);
    counter->AddToNumber(20);
    run(1);
    EXPECT_EQ(counter->currentNumber, 80);
}

TEST(FloatText, GeneralFormatWithSevenSignificantDigits) {
    // 1e7 needs eight digits, one more than allowed, so it turns to exponent form. Negative zero
    // loses its sign.
    const std::pair<float, const char*> cases[] = {
        {1500, "1500"}, {12.345678f, "12.34568"}, {0.5f, "0.5"}, {-0.0f, "0"}, {1e7f, "1E+07"}};
    for (auto [value, shown] : cases) EXPECT_EQ(FloatText::general(value), shown);
}

}  // namespace
}  // namespace wl
