/*
 * Drives the loading screen through the engine as a player would meet it. A fixture owns an engine
 * whose scene directories point at the test scenes and the shipped ones, and each fixture test
 * loads a scene by name, takes the LoadingManager living in it and steps frames. LoadLevel starts
 * a load that is held once ready, and SwitchScene lets it in. The manager belongs to its scene, so
 * references to it end when another scene replaces that one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/scene/AsyncSceneLoad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/LoadingManager.h"
#include "game/flow/LoadingTap.h"
#include "unit/engine/EngineFixture.h"
#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

const std::filesystem::path kAssets = WL_TEST_FIXTURE_DIR "/../../assets/scenes";

// Classes are registered in the constructor, before a test loads its first scene. The directories
// set here are a default that a test may replace with its own list before loading.
struct LoadingFlowTest : ::testing::Test {
    LoadingFlowTest() {
        registerClasses();
        fixture.engine->scenes().setSceneDirs({WL_TEST_FIXTURE_DIR "/scenes/flow", kAssets});
    }
    // Throws instead of returning null, so a test without a manager fails with a message rather
    // than through a null reference. The reference lasts as long as the manager's scene.
    LoadingManager& manager() {
        LoadingManager* m = LoadingManager::instance(*fixture.engine);
        if (!m) throw std::runtime_error("no loading manager");
        return *m;
    }
    std::string errors() const { return fixture.log.recordText(); }

    test::EngineFixture fixture;
};

TEST(LoadingManagerText, IsTheNearestWholePercentAndASpacedSign) {
    EXPECT_EQ(LoadingManager::percentText(0), "0 %");
    // The argument is a fraction from 0 to 1: 0.45 of 0.9 is one half, so 50. The two cases below
    // sit on either side of 45.5 and pin rounding to nearest, not truncation.
    EXPECT_EQ(LoadingManager::percentText(0.45f / 0.9f), "50 %");
    EXPECT_EQ(LoadingManager::percentText(0.456f), "46 %");
    EXPECT_EQ(LoadingManager::percentText(0.454f), "45 %");
    EXPECT_EQ(LoadingManager::percentText(1), "100 %");
}

// The manager registers when its object first becomes active, not when the scene loads, so the
// lookup must give null for a hidden screen and again after the scene is replaced.
TEST_F(LoadingFlowTest, TheManagerIsTheInstanceFromItsCreationUntilItsSceneGoes) {
    ASSERT_TRUE(fixture.engine->scenes().loadNow("MainMenu")) << errors();
    EXPECT_EQ(LoadingManager::instance(*fixture.engine), nullptr) << "its screen is still hidden";
    GameObject& screen = *fixture.engine->find("Canvas/Loading");
    screen.setActive(true);
    ASSERT_NE(LoadingManager::instance(*fixture.engine), nullptr);
    EXPECT_EQ(&manager().gameObject(), &screen);
    ASSERT_TRUE(fixture.engine->scenes().loadNow("Pause"));
    EXPECT_EQ(LoadingManager::instance(*fixture.engine), nullptr);
}

// Walks one load frame by frame: 0 % on request, a bar that grows on frames 2 to 16, full on frame
// 17, then a wait with no time limit until SwitchScene.
TEST_F(LoadingFlowTest, AHeldLoadShowsProgressAndWaitsForSwitchScene) {
    ASSERT_TRUE(fixture.engine->scenes().loadNow("LoadingHost")) << errors();
    LoadingManager& m = manager();
    EXPECT_EQ(m.operation, nullptr);
    m.SwitchScene();  // nothing to let in yet
    m.LoadLevel("GamePlay");
    ASSERT_NE(m.operation, nullptr);
    EXPECT_EQ(m.operation->scene(), "GamePlay");
    EXPECT_EQ(m.loadingText->text, "0 %");
    fixture.engine->step(1.0 / 60);
    float last = m.loadingBar->value;
    // Strict growth matters here: a bar that stalls for a single frame fails. The button must stay
    // disabled until the bar is full.
    for (int frame = 2; frame <= 16; ++frame) {
        fixture.engine->step(1.0 / 60);
        EXPECT_GT(m.loadingBar->value, last) << frame;
        EXPECT_FALSE(m.LoadButton->interactable) << frame;
        last = m.loadingBar->value;
    }
    fixture.engine->step(1.0 / 60);
    EXPECT_FLOAT_EQ(m.loadingBar->value, 1.0f);
    EXPECT_EQ(m.loadingText->text, "100 %");
    EXPECT_TRUE(m.LoadButton->interactable);
    // A further second at 100 % must not switch the scene, since a finished load waits for
    // SwitchScene.
    fixture.run(1);
    EXPECT_EQ(fixture.engine->scenes().activeSceneName(), "LoadingHost");
    // Copied before the switch, because the next step replaces the scene that holds m and m may
    // not be read after that.
    auto handle = m.operation;
    m.SwitchScene();
    fixture.engine->step(1.0 / 60);
    EXPECT_TRUE(handle->isDone());
    EXPECT_EQ(fixture.engine->scenes().activeSceneName(), "GamePlay");
}

// A failed load keeps its operation, so failed() can be asked afterwards. The button stays
// disabled, as there is no scene to let in.
TEST_F(LoadingFlowTest, ALoadOfAMissingSceneLogsItAndLeavesTheScreenAsItWas) {
    ASSERT_TRUE(fixture.engine->scenes().loadNow("LoadingHost")) << errors();
    LoadingManager& m = manager();
    m.LoadLevel("Nowhere");
    fixture.run(0.5);
    EXPECT_EQ(fixture.engine->scenes().activeSceneName(), "LoadingHost");
    EXPECT_NE(errors().find("no scene 'Nowhere'"), std::string::npos) << errors();
    EXPECT_TRUE(m.operation->failed());
    EXPECT_FALSE(m.LoadButton->interactable);
}

TEST_F(LoadingFlowTest, TheSplashToAMissingSceneLogsTheErrorAndStays) {
    // The splash scene with the prefabs and data it uses, and no other scene.
    test::TemporaryDirectory onlySplash;
    const auto scenes = onlySplash.path() / "scenes";
    // copy_file does not create parent directories, so they have to exist first.
    std::filesystem::create_directories(scenes);
    std::filesystem::copy_file(kAssets / "Splash.json", scenes / "Splash.json");
    // Without the recursive option this copies the files directly inside the directory and no
    // subdirectories.
    std::filesystem::copy(kAssets / "prefabs", scenes / "prefabs");
    std::filesystem::copy(kAssets / ".." / "data", onlySplash.path() / "data");
    // Replaces the list from the constructor, which includes the shipped scenes; with those still
    // listed, the search for GamePlay could succeed.
    fixture.engine->scenes().setSceneDirs({scenes});
    ASSERT_TRUE(fixture.engine->scenes().loadNow("Splash")) << errors();
    // Long enough for the splash to have asked for its next scene, so the error is in the log by
    // now.
    fixture.run(3.1);
    EXPECT_EQ(fixture.engine->scenes().activeSceneName(), "Splash");
    EXPECT_NE(errors().find("no scene 'GamePlay'"), std::string::npos) << errors();
}

// Checks references stored in the scene data, which the compiler cannot check. Pointers are
// asserted before they are followed, so a missing link fails here by name.
TEST_F(LoadingFlowTest, TheLoadingPrefabIsWiredAsThePartAsks) {
    ASSERT_TRUE(fixture.engine->scenes().loadNow("LoadingHost")) << errors();
    LoadingManager& m = manager();
    ASSERT_EQ(m.loadingImages.size(), 3u);
    for (Image* image : m.loadingImages) {
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->gameObject().activeSelf());
    }
    ASSERT_NE(m.loadingBar, nullptr);
    ASSERT_NE(m.loadingText, nullptr);
    ASSERT_NE(m.LoadButton, nullptr);
    EXPECT_FALSE(m.LoadButton->interactable);
    auto* tap = m.gameObject().getComponent<LoadingTap>();
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->loadingbar, &m.loadingBar->gameObject());
    EXPECT_EQ(tap->loadingtxt, &m.loadingText->gameObject());
    ASSERT_NE(tap->taptocontinuebtn, nullptr);
    auto* tapButton = tap->taptocontinuebtn->getComponent<Button>();
    ASSERT_NE(tapButton, nullptr);
    // Exactly one handler: a second entry would call SwitchScene twice for one tap.
    ASSERT_EQ(tapButton->onClick.size(), 1u);
    EXPECT_EQ(tapButton->onClick[0].target, &m);
    EXPECT_EQ(tapButton->onClick[0].operation->name, "SwitchScene");
    ASSERT_EQ(m.LoadButton->onClick.size(), 1u);
    EXPECT_EQ(m.LoadButton->onClick[0].operation->name, "SwitchScene");
}

}  // namespace
}  // namespace wl
