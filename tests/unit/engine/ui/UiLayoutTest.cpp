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
    UiTest() { EXPECT_TRUE(engine->scenes().loadNow("UiFixture")); }

    GameObject& at(const char* path) {
        GameObject* o = engine->find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    UiRect rect(const char* path, glm::vec2 screen = {1280, 720}) {
        return UiLayout(screen).rectOf(at(path)).value();
    }
    int clicks() { return at("World").getComponent<ConsoleProbe>()->calls; }
};

TEST_F(UiTest, PlacesElementsFromAnchorsPivotPositionAndSize) {
    struct Case {
        const char* path;
        glm::vec2 screen;
        UiRect expected;
    };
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
    at("Canvas/Cover").setActive(false);
    std::vector<std::string> order;
    for (const UiNode& node : UiLayout::reference().layout(engine->roots()))
        order.push_back(node.object->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Low", "Label", "Icon", "Corner", "Ghost",
                                               "Volume", "Fill", "Grown", "Inner"}));
    EXPECT_FALSE(UiLayout::reference().rectOf(at("World")).has_value());
}

TEST_F(UiTest, RaycastFindsTheTopmostTargetThatNoGroupLetsThrough) {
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
    corner.interactable = false;
    pointer.pointerUp(2, {20, 20}, screen);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(UiTest, PressesSurviveASceneSwitchWithoutTouchingWhatIsGone) {
    UiPointerInput pointer(*engine);
    pointer.pointerDown(0, {20, 20}, {1280, 720});
    ASSERT_TRUE(engine->scenes().loadNow("Empty"));
    pointer.pointerUp(0, {20, 20}, {1280, 720});
    SUCCEED();  // no use of the destroyed button (the sanitizer build checks)
}

TEST_F(UiTest, DraggingASliderSetsItsValueAndItsFill) {
    Slider& slider = *at("Canvas/Volume").getComponent<Slider>();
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
    slider.value = -4;
    slider.wholeNumbers = true;
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.0f);
    slider.value = 3.6f;
    EXPECT_FLOAT_EQ(slider.clampedValue(), 4.0f);
}

}  // namespace
}  // namespace wl
