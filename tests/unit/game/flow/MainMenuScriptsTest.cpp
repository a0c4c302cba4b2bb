#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "game/flow/MainMenuScripts.h"
#include "unit/engine/EngineFixture.h"
#include "unit/game/race/RecordingServices.h"

namespace wl {
namespace {

TEST(MainMenuScripts, PlayAsksForTheMainMenuPlacementThenLoadsPause) {
    registerClasses();
    test::EngineFixture fixture;
    test::RecordingServices services;
    // Provided before the scene loads, so the menu's components can find the service from the
    // start.
    fixture.engine->provide<AdPlacements>(&services);
    fixture.engine->scenes().setSceneDirs(
        {WL_TEST_FIXTURE_DIR "/scenes/flow", WL_TEST_FIXTURE_DIR "/../../assets/scenes"});
    ASSERT_TRUE(fixture.engine->scenes().loadNow("MainMenu")) << fixture.log.recordText();
    // Runs the waiting start calls without advancing a frame, so the button is pressed on a
    // started menu.
    fixture.engine->runPendingStarts();
    fixture.engine->find("Menu")->getComponent<MainMenuScripts>()->MainMenuPlay();
    EXPECT_EQ(services.take(), std::vector<std::string>{"ad MainMenu"});
    fixture.run(0.1);
    EXPECT_EQ(fixture.engine->scenes().activeSceneName(), "Pause");
}

}  // namespace
}  // namespace wl
