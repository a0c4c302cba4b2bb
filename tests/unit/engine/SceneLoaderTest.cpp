#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "engine/object/GameObject.h"

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFileCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

struct SceneLoaderTest : ::testing::Test, test::EngineFixture {
    std::string errors() const {
        std::string all;
        for (const auto& line : log.record()) all += line.text + "\n";
        return all;
    }
};

TEST_F(SceneLoaderTest, ReportsEveryProblemWithFileAndPointerAndKeepsTheCurrentScene) {
    ASSERT_TRUE(engine->scenes().loadNow("Empty"));
    EXPECT_FALSE(engine->scenes().loadNow("Broken"));
    EXPECT_EQ(engine->scenes().activeSceneName(), "Empty");
    const std::string text = errors();
    EXPECT_NE(text.find("Broken.json#/objects/0/components/0/class: unknown class 'NoSuchClass'"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("/objects/0/components/2/fields/onClick: no object at path 'Nowhere'"),
              std::string::npos)
        << text;
}

TEST_F(SceneLoaderTest, ScenesAreLookedUpByNameOnly) {
    for (const char* name : {"../Broken", "scenes/Empty", "", "."}) {
        log.clearRecord();
        EXPECT_FALSE(engine->scenes().loadNow(name)) << name;
        EXPECT_NE(errors().find("is not a scene name"), std::string::npos) << name;
    }
}

TEST_F(SceneLoaderTest, PrefabsTakeParametersOverridesAndRelativeReferences) {
    ASSERT_TRUE(engine->scenes().loadNow("Second")) << errors();
    auto* captionA = engine->find("PanelA/Caption")->getComponent<Text>();
    auto* captionB = engine->find("PanelB/Caption")->getComponent<Text>();
    EXPECT_EQ(captionA->text, "Panel first");
    EXPECT_EQ(captionB->text, "Panel second");
    EXPECT_EQ(captionA->fontSize, 24);
    EXPECT_EQ(captionB->fontSize, 40);
    auto* press = engine->find("PanelB/Press")->getComponent<Button>();
    ASSERT_EQ(press->onClick.size(), 1u);
    EXPECT_EQ(&press->onClick[0].target->gameObject(), engine->find("PanelB"));
}

TEST(SubstituteParams, FillsPlaceholdersKeepingTypes) {
    const auto params = nlohmann::json{{"n", 3}, {"name", "Boat"}};
    EXPECT_EQ(substituteParams("${n}", params), 3);
    EXPECT_EQ(substituteParams("${name} ${n}!", params), "Boat 3!");
    EXPECT_EQ(substituteParams(nlohmann::json{{"a", {"${n}"}}}, params),
              (nlohmann::json{{"a", {3}}}));
    EXPECT_THROW(substituteParams("${missing}", params), std::invalid_argument);
}

TEST_F(SceneLoaderTest, AHeldSwitchWaitsAtNinetyPercentUntilAllowed) {
    ASSERT_TRUE(engine->scenes().loadNow("Empty"));
    auto load = engine->scenes().loadHeld("Second");
    float last = 0;
    for (int i = 0; i < 10; ++i) {
        engine->step(1.0 / 60);
        EXPECT_GE(load->progress(), last);
        last = load->progress();
    }
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine->scenes().activeSceneName(), "Empty");
    load->allowSceneActivation = true;
    engine->step(1.0 / 60);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(engine->scenes().activeSceneName(), "Second");
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

TEST(SceneFileCache, AFileChangedOnDiskIsReadAgain) {
    const auto dir = std::filesystem::temp_directory_path() / "wakeline-scene-cache-test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "Changing.json";
    std::ofstream(file) << R"({"objects": []})";
    SceneFileCache cache;
    std::string error;
    const auto first = cache.load(file, error);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.load(file, error), first) << "unchanged: the same parsed document";
    std::ofstream(file) << R"({"objects": [{"name": "New"}]})";
    const auto second = cache.load(file, error);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->at("objects").size(), 1u);
    std::ofstream(file) << "{ not json";
    EXPECT_FALSE(cache.load(file, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wl
