/*
 * Checks UI geometry and pointer handling on scenes loaded into a real engine. UiLayout turns a
 * screen size into element rectangles, UiRaycaster picks the topmost target, and UiPointerInput
 * turns presses into clicks and slider values. The later tests check how the scale is chosen and
 * how elements are placed on upright screens. A rectangle is its lower left corner and its size in
 * screen pixels, with y growing upwards. Each test loads its scene afresh, so it may switch
 * elements off without putting them back.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointerInput.h"
#include "engine/ui/UiRaycaster.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

struct UiTest : ::testing::Test, test::EngineFixture {
    // EXPECT rather than ASSERT, because ASSERT returns from the function and does not compile in
    // a constructor.
    UiTest() { EXPECT_TRUE(engine->scenes().loadNow("UiFixture")); }

    GameObject& at(const char* path) {
        GameObject* o = engine->find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // An element without a rectangle makes value() throw, which fails the test.
    UiRect rect(const char* path, glm::vec2 screen = {1280, 720}) {
        return UiLayout(screen).rectOf(at(path)).value();
    }
    // The probe on World counts its calls; the click test reads that count as the clicks Corner
    // has fired.
    int clicks() { return at("World").getComponent<ConsoleProbe>()->calls; }
};

TEST_F(UiTest, PlacesElementsFromAnchorsPivotPositionAndSize) {
    struct Case {
        const char* path;
        glm::vec2 screen;
        UiRect expected;
    };
    // Low is 200 x 100 and centred: (1280 - 200) / 2 = 540 and (720 - 100) / 2 = 310. Volume keeps
    // 20 from the right edge: 1280 - 20 - 300 = 960, and in the wider window 1920 - 20 - 300 =
    // 1600.
    const Case cases[] = {
        {"Canvas", {1280, 720}, {{0, 0}, {1280, 720}}},
        {"Canvas/Low", {1280, 720}, {{540, 310}, {200, 100}}},
        {"Canvas/Low/Label", {1280, 720}, {{540, 310}, {200, 100}}},
        {"Canvas/Corner", {1280, 720}, {{10, 10}, {100, 40}}},
        {"Canvas/Volume", {1280, 720}, {{960, 670}, {300, 30}}},
        // Twice the reference: everything twice as large.
        {"Canvas/Low", {2560, 1440}, {{1080, 620}, {400, 200}}},
        // A wider window: the canvas grows sideways, edge anchors keep to the edges.
        {"Canvas/Volume", {1920, 720}, {{1600, 670}, {300, 30}}},
        {"Canvas/Low", {1920, 720}, {{860, 310}, {200, 100}}},
        // Scaled about its pivot (the upper-left corner), children with it.
        {"Canvas/Grown", {1280, 720}, {{100, 580}, {100, 40}}},
        {"Canvas/Grown/Inner", {1280, 720}, {{100, 580}, {20, 20}}},
    };
    for (const Case& c : cases) {
        const UiRect r = rect(c.path, c.screen);
        EXPECT_NEAR(r.min.x, c.expected.min.x, 1e-3) << c.path << " at " << c.screen.x;
        EXPECT_NEAR(r.min.y, c.expected.min.y, 1e-3) << c.path << " at " << c.screen.x;
        EXPECT_NEAR(r.size.x, c.expected.size.x, 1e-3) << c.path << " at " << c.screen.x;
        EXPECT_NEAR(r.size.y, c.expected.size.y, 1e-3) << c.path << " at " << c.screen.x;
    }
}

TEST_F(UiTest, LayoutListsActiveElementsParentsFirstSiblingsInOrder) {
    // Inactive elements drop out of the list, so Cover is absent from the expected order.
    at("Canvas/Cover").setActive(false);
    std::vector<std::string> order;
    for (const UiNode& node : UiLayout::reference().layout(engine->roots()))
        order.push_back(node.object->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Low", "Label", "Icon", "Corner", "Ghost",
                                               "Volume", "Fill", "Grown", "Inner"}));
    // World is in the scene but is no UI element, so it has no rectangle.
    EXPECT_FALSE(UiLayout::reference().rectOf(at("World")).has_value());
}

TEST_F(UiTest, RaycastFindsTheTopmostTargetThatNoGroupLetsThrough) {
    // Built once, before the changes below. The roots are passed in with each call, so switching
    // Cover off or changing Ghost's group counts from the next hit on.
    const UiLayout layout = UiLayout::reference();
    auto hit = [&](glm::vec2 p) {
        GameObject* o = UiRaycaster::topmostAt(layout, engine->roots(), p);
        return o ? o->name() : std::string("-");
    };
    EXPECT_EQ(hit({640, 360}), "Cover");  // drawn after Low and its icon
    EXPECT_EQ(hit({560, 330}), "Low");    // the label is no target
    EXPECT_EQ(hit({20, 20}), "Corner");   // Ghost lets presses through
    EXPECT_EQ(hit({200, 200}), "-");      // only Ghost there
    at("Canvas/Cover").setActive(false);
    EXPECT_EQ(hit({640, 360}), "Icon");
    at("Canvas/Ghost").getComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(hit({20, 20}), "Ghost");
}

// pressRefusal gives the reason as text, or nullopt when a press would reach the button. Low's
// centre is (640, 360), where Cover lies on top.
TEST_F(UiTest, APressIsRefusedWhenAnotherElementCoversTheButtonsCentre) {
    const auto refusal = at("Canvas/Low").getComponent<Button>()->pressRefusal();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("another element covers it (Canvas/Cover)"), std::string::npos)
        << *refusal;
    // Its own icon on top is part of the button.
    at("Canvas/Cover").setActive(false);
    EXPECT_EQ(at("Canvas/Low").getComponent<Button>()->pressRefusal(), std::nullopt);
    // A group that lets presses through covers nothing.
    EXPECT_EQ(at("Canvas/Corner").getComponent<Button>()->pressRefusal(), std::nullopt);
}

// Corner spans (10, 10) to (110, 50), so the press at (20, 20) and the release at (30, 25) are
// both inside it. The two points may differ as long as the button is the same.
TEST_F(UiTest, AClickFiresOnReleaseOverTheSameButtonAndSelectsIt) {
    UiPointerInput pointer(*engine);
    const glm::vec2 screen(1280, 720);
    Button& corner = *at("Canvas/Corner").getComponent<Button>();
    pointer.pointerDown(0, {20, 20}, screen);
    EXPECT_TRUE(corner.held());
    EXPECT_EQ(clicks(), 0);
    pointer.pointerUp(0, {30, 25}, screen);
    EXPECT_FALSE(corner.held());
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(engine->selectedObject(), &corner.gameObject());

    // Released elsewhere: no click.
    pointer.pointerDown(0, {20, 20}, screen);
    pointer.pointerUp(0, {640, 600}, screen);
    EXPECT_EQ(clicks(), 1);
    // A press on the cover reaches no button; a button that stops being interactable does
    // not click.
    pointer.pointerDown(1, {640, 360}, screen);
    pointer.pointerUp(1, {640, 360}, screen);
    pointer.pointerDown(2, {20, 20}, screen);
    // Cleared between press and release: the flag has to be read at the release, not just when the
    // press begins.
    corner.interactable = false;
    pointer.pointerUp(2, {20, 20}, screen);
    EXPECT_EQ(clicks(), 1);
}

// The pointer still holds Corner under id 0 when the switch destroys it, so the release has to
// notice that the button is gone.
TEST_F(UiTest, PressesSurviveASceneSwitchWithoutTouchingWhatIsGone) {
    UiPointerInput pointer(*engine);
    pointer.pointerDown(0, {20, 20}, {1280, 720});
    // Without the switch the release would be an ordinary click and prove nothing, so a failed
    // load ends the test.
    ASSERT_TRUE(engine->scenes().loadNow("Empty"));
    pointer.pointerUp(0, {20, 20}, {1280, 720});
    SUCCEED();  // no use of the destroyed button (the sanitizer build checks)
}

// Volume starts at x = 960, is 300 wide and runs from 0 to 10. A press 75 in is a quarter of the
// way, so 2.5; a drag to x = 2000 is past the right end and stops at 10.
TEST_F(UiTest, DraggingASliderSetsItsValueAndItsFill) {
    Slider& slider = *at("Canvas/Volume").getComponent<Slider>();
    // The fill follows the value while the engine runs, so frames have to pass before anchorMax is
    // read.
    run(0.05);
    EXPECT_FLOAT_EQ(at("Canvas/Volume/Fill").getComponent<RectTransform>()->anchorMax.x, 0.5f);
    UiPointerInput pointer(*engine);
    pointer.pointerDown(0, {960 + 75, 680}, {1280, 720});
    EXPECT_FLOAT_EQ(slider.value, 2.5f);
    pointer.pointerMove(0, {2000, 680}, {1280, 720});
    EXPECT_FLOAT_EQ(slider.value, 10.0f);
    pointer.pointerUp(0, {2000, 680}, {1280, 720});
    run(0.05);
    EXPECT_FLOAT_EQ(at("Canvas/Volume/Fill").getComponent<RectTransform>()->anchorMax.x, 1.0f);
    // A value written straight into the field may lie outside the range or between whole numbers.
    // The getters correct it as they read: -4 counts as the lower end, 3.6 rounds to 4.
    slider.value = -4;
    slider.wholeNumbers = true;
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.0f);
    slider.value = 3.6f;
    EXPECT_FLOAT_EQ(slider.clampedValue(), 4.0f);
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

// Upright screens: the reference turned round (720 wide), PortraitRects over RectTransforms.
struct PortraitLayoutTest : ::testing::Test, test::EngineFixture {
    PortraitLayoutTest() { EXPECT_TRUE(engine->scenes().loadNow("PortraitFixture")); }
    UiRect rect(const char* path, glm::vec2 screen) {
        return UiLayout(screen).rectOf(*engine->find(path)).value();
    }
};

// A hundredth of a pixel leaves room for float rounding in products such as 640 * 412 / 720.
void expectRect(const UiRect& r, const UiRect& expected, const std::string& what) {
    EXPECT_NEAR(r.min.x, expected.min.x, 1e-2) << what;
    EXPECT_NEAR(r.min.y, expected.min.y, 1e-2) << what;
    EXPECT_NEAR(r.size.x, expected.size.x, 1e-2) << what;
    EXPECT_NEAR(r.size.y, expected.size.y, 1e-2) << what;
}

// The scale is the smaller of the width and height ratios to the reference, and the canvas is the
// screen divided by it. 2400 x 1080 gives min(1.875, 1.5) = 1.5 and a canvas of 1600 x 720.
// Upright, 412 x 915 is measured against 720 x 1280: min(0.572, 0.715), so the width decides.
TEST(UiLayoutScale, LandscapeMatchesTheReferenceUprightTurnsItRound) {
    struct Case {
        glm::vec2 screen;
        float scale;
        glm::vec2 canvas;
        bool portrait;
    };
    // An exact square counts as landscape and one pixel less width makes it upright, yet both
    // scale by 0.78125.
    const Case cases[] = {
        {{1280, 720}, 1, {1280, 720}, false},
        {{720, 1280}, 1, {720, 1280}, true},
        {{412, 915}, 412.0f / 720, {720, 915 * 720.0f / 412}, true},
        {{915, 412}, 412.0f / 720, {915 * 720.0f / 412, 720}, false},
        {{2400, 1080}, 1.5f, {1600, 720}, false},
        {{1080, 2400}, 1.5f, {720, 1600}, true},
        // Square and nearly square: both rules give width / 1280, so nothing jumps.
        {{1000, 1000}, 1000.0f / 1280, {1280, 1280}, false},
        {{999, 1000}, 1000.0f / 1280, {999 * 1.28f, 1280}, true},
    };
    for (const Case& c : cases) {
        const UiLayout layout(c.screen);
        const std::string what =
            std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y));
        EXPECT_NEAR(layout.scale(), c.scale, 1e-5) << what;
        EXPECT_NEAR(layout.canvasSize().x, c.canvas.x, 1e-2) << what;
        EXPECT_NEAR(layout.canvasSize().y, c.canvas.y, 1e-2) << what;
        EXPECT_EQ(layout.portrait(), c.portrait) << what;
    }
}

// An anchoredPosition.x of -40 serves both placements: from the right edge 1280 - 40 - 200 = 1040,
// and from the upright centre 360 - 40 - 640 / 2 = 0.
TEST_F(PortraitLayoutTest, PortraitPlacementReplacesOnlyOnUprightScreens) {
    // Landscape: the RectTransform, in the lower right corner.
    expectRect(rect("Canvas/Corner", {1280, 720}), {{1040, 40}, {200, 100}}, "landscape");
    expectRect(rect("Canvas/Corner", {2400, 1080}), {{2040, 60}, {300, 150}}, "wide");
    // Upright: bottom centre, wider; its anchoredPosition is still the RectTransform's.
    expectRect(rect("Canvas/Corner", {720, 1280}), {{0, 40}, {640, 120}}, "upright");
    const float s = 412.0f / 720;
    expectRect(rect("Canvas/Corner", {412, 915}), {{0, 40 * s}, {640 * s, 120 * s}}, "phone");
}

// The warning is already in the log when the test starts, because the fixture's constructor loads
// the scene.
TEST_F(PortraitLayoutTest, APortraitRectWithoutARectTransformIsReported) {
    EXPECT_NE(log.recordText().find("PortraitRect: no RectTransform beside it, so it places "
                                    "nothing (on Loose)"),
              std::string::npos)
        << log.recordText();
    EXPECT_FALSE(UiLayout({720, 1280}).rectOf(*engine->find("Loose")).has_value());
}

TEST_F(PortraitLayoutTest, FitWidthShrinksAPanelAboutItsPivotToTheScreensWidth) {
    // 1000 wide in a 720-wide canvas with 10 each side: 700 / 1000, about the centre.
    const float f = 0.7f;
    // The height shrinks by the same factor: 400 * 0.7 = 280, so the lower edge is at 640 - 140 =
    // 500.
    expectRect(rect("Canvas/Wide", {720, 1280}), {{10, 640 - 200 * f}, {700, 400 * f}}, "panel");
    expectRect(rect("Canvas/Wide/Inner", {720, 1280}), {{10, 640 - 200 * f}, {100 * f, 50 * f}},
               "its child");
    // Landscape: untouched.
    expectRect(rect("Canvas/Wide", {1280, 720}), {{140, 160}, {1000, 400}}, "landscape");
    // scale first, then the fit: 300 * 1.5 = 450 fits in 720 - 2 * 16.
    expectRect(rect("Canvas/Small", {720, 1280}), {{360 - 225, 940 - 45}, {450, 90}}, "scaled");
    // A dialog grown 1.5 times: its buttons grow, its backdrop still fits the screen.
    expectRect(rect("Canvas/Dialog/Backdrop", {720, 1280}),
               {{10, 640 - 200 * 700.0f / 640}, {700, 400 * 700.0f / 640}}, "backdrop");
    // Backdrop is 640 wide and would be 960 when grown, so it is cut back to 700, or 700 / 640 of
    // its own size. Button fits and keeps the full 1.5: 200 x 60 becomes 300 x 90.
    expectRect(rect("Canvas/Dialog/Button", {720, 1280}), {{210, 445}, {300, 90}}, "button");
}

}  // namespace
}  // namespace wl
