/*
 * Loads scenes from the fixture folder and from files written for one test, and checks both the
 * objects they build and the errors they report. Placeholders, repeats and prefabs are followed
 * from the JSON text to the finished components. Input that is broken, too deep or too large must
 * be refused with a message naming the file and the place in it, while the current scene stays.
 * The last parts cover a scene switch held back until it is allowed and the cache of parsed files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFileCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "unit/engine/EngineFixture.h"
#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

struct SceneLoaderTest : ::testing::Test, test::EngineFixture {
    // Joins the whole log record into one text, so a test can look for a message without knowing
    // its position. Tests that load several times clear the record in between, or an old message
    // would satisfy the next check.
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
    // This comes from the same load as the unknown class above: a problem in one component does
    // not keep the later ones from being checked.
    EXPECT_NE(text.find("/objects/0/components/2/fields/onClick: no object at path 'Nowhere'"),
              std::string::npos)
        << text;
}

TEST_F(SceneLoaderTest, ScenesAreLookedUpByNameOnly) {
    // Empty does exist as a scene, so "scenes/Empty" is refused for the form of the name and not
    // because no file is found.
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
    // The target is the panel that holds this very button, not the other panel with the same inner
    // names.
    EXPECT_EQ(&press->onClick[0].target->gameObject(), engine->find("PanelB"));
}

TEST(SubstituteParams, FillsPlaceholdersKeepingTypes) {
    const auto params = nlohmann::json{{"n", 3}, {"name", "Boat"}};
    // A placeholder that is the whole string is replaced by the value itself, so this is the
    // number 3 and not "3". With other text around it, as in the next check, the value is written
    // into the string.
    EXPECT_EQ(substituteParams("${n}", params), 3);
    EXPECT_EQ(substituteParams("${name} ${n}!", params), "Boat 3!");
    EXPECT_EQ(substituteParams(nlohmann::json{{"a", {"${n}"}}}, params),
              (nlohmann::json{{"a", {3}}}));
    EXPECT_THROW(substituteParams("${missing}", params), std::invalid_argument);
}

TEST(SubstituteParams, ReadsInsideParametersAndScalesNumbers) {
    const auto params = nlohmann::json::parse(R"({"hull": {"size": [2, 1, 6.5]}, "n": 4})");
    EXPECT_EQ(substituteParams("${hull/size}", params), (nlohmann::json{2, 1, 6.5}));
    // Steps into the parameter by key and then by list index: size[2] is 6.5, and 6.5 * -0.5 =
    // -3.25.
    EXPECT_EQ(substituteParams("${hull/size/2 * -0.5}", params), -3.25);
    // Scaling gives a floating-point number even for whole factors, so 4 * 2 appears in text as
    // 8.0.
    EXPECT_EQ(substituteParams("Boat ${n*2}", params), "Boat 8.0");
    EXPECT_THROW(substituteParams("${hull/mast}", params), std::invalid_argument);
    // Only a number can be scaled, and hull is an object. In the next check the value is a number
    // but the factor is not.
    EXPECT_THROW(substituteParams("${hull * 2}", params), std::invalid_argument);
    EXPECT_THROW(substituteParams("${n * two}", params), std::invalid_argument);
    // A repeating entry keeps what only its items can fill.
    const auto kept = substituteParams(
        nlohmann::json::parse(R"({"repeat": "x.json#/l", "name": "${n}-${item}"})"), params);
    // In an entry with "repeat" an unknown placeholder is left standing instead of throwing as
    // "${missing}" does above, because the item is not known yet at this point.
    EXPECT_EQ(kept["name"], "4-${item}");
}

TEST_F(SceneLoaderTest, ARepeatBuildsOneEntryPerItemOfADataList) {
    ASSERT_TRUE(engine->scenes().loadNow("Repeat")) << errors();
    struct Seat {
        const char* path;
        const char* text;
        glm::vec3 position;
    };
    for (const Seat& seat : {Seat{"Crew/Seat0", "sailor Ada #0", {1, 0, -1}},
                             Seat{"Crew/Seat1", "sailor Bo #1", {3, 0, -2}},
                             Seat{"Crew/Spare", "crew Dee #9", {0, 0, -4}}}) {
        GameObject* object = engine->find(seat.path);
        ASSERT_TRUE(object) << seat.path;
        EXPECT_EQ(object->getComponent<Text>()->text, seat.text);
        EXPECT_EQ(object->transform.position, seat.position) << seat.path;
    }
    const GameObject& crew = *engine->find("Crew");
    // The entries made by the repeat are ordinary children beside Spare, in the order of the list,
    // so Seat1 is at index 1.
    ASSERT_EQ(crew.children().size(), 3u);
    EXPECT_EQ(crew.children()[1]->name(), "Seat1");
    EXPECT_EQ(engine->find("TagAda")->getComponent<Text>()->fontSize, 20);
    EXPECT_EQ(engine->find("TagBo")->getComponent<Text>()->fontSize, 30);
    const auto& bindings = engine->find("Roll")->getComponent<Button>()->onClick;
    ASSERT_EQ(bindings.size(), 2u);
    // The second click binding leads to the second seat, so the bindings follow the order of the
    // items too.
    EXPECT_EQ(&bindings[1].target->gameObject(), engine->find("Crew/Seat1"));
}

// Scenes written for one test, in a scenes folder with a data folder beside it.
struct WrittenScenes {
    // FILES maps a path relative to the temporary folder to the text of that file. Folders are
    // made as needed.
    explicit WrittenScenes(const std::map<std::string, std::string>& files) {
        for (const auto& [name, text] : files) {
            const auto path = dir.path() / name;
            std::filesystem::create_directories(path.parent_path());
            // The stream is a temporary and closes at the end of the statement, so the file is
            // complete before anything loads it.
            std::ofstream(path) << text;
        }
        // Needed when no scene file was given, as the path from scenes() must exist in any case.
        std::filesystem::create_directories(dir.path() / "scenes");
    }
    std::filesystem::path scenes() const { return dir.path() / "scenes"; }
    test::TemporaryDirectory dir;
};

TEST_F(SceneLoaderTest, DataReferencesStayInsideTheDataFolder) {
    struct Case {
        const char* over;
        const char* problem;
    };
    // The first rows fail on the form of the path, the next on a missing file or place, or a value
    // that is no list. In the last one the reference is good and filling in the item fails, so the
    // message names the item. The four backslashes become two in the JSON text and one in the
    // path.
    for (const Case& c : {
             Case{"../scenes/Bad.json#/x", "is not a data file inside the data folder"},
             Case{"/etc/hosts.json#", "is not a data file inside the data folder"},
             Case{"sub\\\\list.json#/l", "is not a data file inside the data folder"},
             Case{"list.txt#/l", "is not a data file inside the data folder"},
             Case{"missing.json#/l", "no data file 'missing.json'"},
             Case{"list.json#/nowhere", "'list.json' has nothing at '/nowhere'"},
             Case{"list.json#/l/0", "'list.json#/l/0' is not a list"},
             Case{"list.json#/l", "no parameter 'missing' (item 0 of list.json#/l)"},
         }) {
        // The name holds a placeholder that nothing fills, so a reference that is wrongly let
        // through still cannot give a loaded scene.
        WrittenScenes files({{"data/list.json", R"({"l": [{"n": 1}]})"},
                             {"scenes/Bad.json", std::string(R"({"objects": [{"repeat": ")") +
                                                     c.over + R"(", "name": "${missing}"}]})"}});
        engine->scenes().setSceneDirs({files.scenes()});
        log.clearRecord();
        EXPECT_FALSE(engine->scenes().loadNow("Bad")) << c.over;
        // The error points at the entry in the scene that holds the reference, even where the
        // trouble lies in the data file.
        EXPECT_NE(errors().find("Bad.json#/objects/0"), std::string::npos) << errors();
        EXPECT_NE(errors().find(c.problem), std::string::npos) << c.over << "\n" << errors();
    }
}

// Instances read the shared prefab through their filled-in placeholders: a list field holding
// one, two instances apart, and the prefab edited on disk between two loads.
TEST_F(SceneLoaderTest, PrefabInstancesReadTheirOwnParametersThroughTheSharedPrefab) {
    // One placeholder stands inside a longer text, the other is a whole value within an object in
    // a list, so the filling has to reach both depths.
    const std::string prefab =
        R"({"name": "Pad", "components": [{"class": "Text", "fields": {"text": "${word}!"}},)"
        R"( {"class": "Button", "fields": {"onClick": [)"
        R"({"target": "${who}", "class": "ConsoleProbe", "op": "Count"}]}}]})";
    // C repeats the parameters of A after B has used others, so values left behind by B would show
    // in C. B's word is a number and must still read "2!".
    WrittenScenes files(
        {{"scenes/prefabs/Pad.json", prefab},
         {"scenes/Pads.json",
          R"({"objects": [{"name": "Left", "components": [{"class": "ConsoleProbe"}]},)"
          R"( {"name": "Right", "components": [{"class": "ConsoleProbe"}]},)"
          R"( {"prefab": "Pad", "name": "A", "params": {"word": "one", "who": "Left"}},)"
          R"( {"prefab": "Pad", "name": "B", "params": {"word": 2, "who": "Right"}},)"
          R"( {"prefab": "Pad", "name": "C", "params": {"word": "one", "who": "Left"}}]})"}});
    engine->scenes().setSceneDirs({files.scenes()});
    ASSERT_TRUE(engine->scenes().loadNow("Pads")) << errors();
    struct Expected {
        const char* pad;
        const char* text;
        const char* target;
    };
    for (const Expected& e : {Expected{"A", "one!", "Left"}, Expected{"B", "2!", "Right"},
                              Expected{"C", "one!", "Left"}}) {
        GameObject* pad = engine->find(e.pad);
        ASSERT_TRUE(pad) << e.pad;
        EXPECT_EQ(pad->getComponent<Text>()->text, e.text) << e.pad;
        const auto& bindings = pad->getComponent<Button>()->onClick;
        ASSERT_EQ(bindings.size(), 1u) << e.pad;
        EXPECT_EQ(&bindings[0].target->gameObject(), engine->find(e.target)) << e.pad;
    }
    // A different size as well as a different time, so that the cache sees the change.
    std::ofstream(files.scenes() / "prefabs" / "Pad.json")
        << R"({"name": "Pad", "components": [{"class": "Text", "fields": {"text": "new ${word}"}}]})";
    ASSERT_TRUE(engine->scenes().loadNow("Pads")) << errors();
    EXPECT_EQ(engine->find("A")->getComponent<Text>()->text, "new one");
    EXPECT_EQ(engine->find("B")->getComponent<Text>()->text, "new 2");
    // The edited prefab has no Button, so one found here would come from the old text.
    EXPECT_FALSE(engine->find("A")->getComponent<Button>());
}

// Puts INNER inside TIMES pairs of OPEN and CLOSE: nested("[", "0", "]", 3) gives [[[0]]]. It
// loops rather than recurses, so a depth of 100,000 costs the test itself no stack.
std::string nested(const std::string& open, const std::string& inner, const std::string& close,
                   int times) {
    std::string text;
    text.reserve((open.size() + close.size()) * size_t(times) + inner.size());
    for (int i = 0; i < times; ++i) text += open;
    text += inner;
    for (int i = 0; i < times; ++i) text += close;
    return text;
}

// A prefab Pk holding FANOUT instances of Pk+1, DEPTH levels down.
std::map<std::string, std::string> fanOut(int fanout, int depth) {
    // A few short files stand for an enormous scene: FANOUT 10 and DEPTH 9 make ten prefabs, P0 to
    // P9, but 10^9 leaves. The loader therefore has to stop while it expands, not count
    // afterwards.
    std::map<std::string, std::string> files;
    for (int level = 0; level < depth; ++level) {
        std::string children;
        for (int i = 0; i < fanout; ++i)
            children += std::string(i ? ", " : "") + R"({"prefab": "P)" +
                        std::to_string(level + 1) + R"("})";
        files["scenes/prefabs/P" + std::to_string(level) + ".json"] =
            R"({"name": "n", "children": [)" + children + "]}";
    }
    files["scenes/prefabs/P" + std::to_string(depth) + ".json"] = R"({"name": "leaf"})";
    files["scenes/Hostile.json"] = R"({"objects": [{"prefab": "P0"}]})";
    return files;
}

// A prefab chain each adding three objects inside each other.
std::map<std::string, std::string> objectChain(int prefabs) {
    // Each file is only three objects deep, so a limit applied to one file at a time would miss
    // the chain. With 14 prefabs the innermost object is number 14 * 3 + 1 = 43, beyond the 32
    // allowed.
    std::map<std::string, std::string> files;
    for (int i = 0; i < prefabs; ++i)
        files["scenes/prefabs/C" + std::to_string(i) + ".json"] =
            R"({"name": "a", "children": [{"name": "b", "children": [{"name": "c", )"
            R"("children": [{"prefab": "C)" +
            std::to_string(i + 1) + R"("}]}]}]})";
    files["scenes/prefabs/C" + std::to_string(prefabs) + ".json"] = R"({"name": "end"})";
    files["scenes/Hostile.json"] = R"({"objects": [{"prefab": "C0"}]})";
    return files;
}

// A prefab holding 50,000 values, used 100 times with other parameters each.
std::map<std::string, std::string> largePrefabUsedOften() {
    // 100 uses of 50,000 values are 5,000,000, above the limit of 4,000,000, although 100 objects
    // are far below the limit on objects. The differing n keeps the uses from being identical.
    std::string values;
    for (int i = 0; i < 50000; ++i) values += i ? ",0" : "0";
    std::string instances;
    for (int i = 0; i < 100; ++i)
        instances += std::string(i ? ", " : "") + R"({"prefab": "Big", "params": {"n": )" +
                     std::to_string(i) + "}}";
    return {{"scenes/prefabs/Big.json", R"({"name": "big", "params": {"data": [)" + values + "]}}"},
            {"scenes/Hostile.json", R"({"objects": [)" + instances + "]}"}};
}

TEST_F(SceneLoaderTest, HostileNestingAndFanOutAreRefusedAndTheCurrentSceneStays) {
    // PROBLEM is a part of the expected message. For deep input it is only the beginning of the
    // pointer, so the test does not fix the exact depth at which the loader gives up.
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        const char* problem;
    };
    const std::string object = R"({"name": "a", "children": [)";
    // In the row on substitution the 60 lists pass in the scene file, and only the 5 around the
    // placeholder make them too deep, so the error names P.json. 1e400 is beyond a double and
    // fails as JSON. 1e39 fits a double but not a float, so it is refused only where a field or
    // transform takes it.
    const Case cases[] = {
        {"children 20,000 deep",
         {{"scenes/Hostile.json",
           R"({"objects": [)" + nested(object, R"({"name": "z"})", "]}", 20000) + "]}"}},
         "Hostile.json#/objects/0/children/0/children/0/children/0/children/0/children/0/"},
        {"a position 100,000 deep",
         {{"scenes/Hostile.json",
           R"({"objects": [{"name": "a", "position": )" + nested("[", "0", "]", 100000) + "}]}"}},
         "Hostile.json#/objects/0/position/0/0/0/0/0/0/0/0/0/0/0/0/0"},
        {"prefab params 100,000 deep",
         {{"scenes/prefabs/P.json", R"({"name": "p"})"},
          {"scenes/Hostile.json", R"({"objects": [{"prefab": "P", "params": {"x": )" +
                                      nested("[", "0", "]", 100000) + "}}]}"}},
         "Hostile.json#/objects/0/params/x/0/0/0/0/0"},
        {"parameters nested deeper by substitution",
         {{"scenes/prefabs/P.json",
           R"({"name": "p", "children": [{"prefab": "Q", "params": {"y": [[[[["${x}"]]]]]}}]})"},
          {"scenes/prefabs/Q.json", R"({"name": "q"})"},
          {"scenes/Hostile.json", R"({"objects": [{"prefab": "P", "params": {"x": )" +
                                      nested("[", "0", "]", 60) + "}}]}"}},
         "P.json#/children/0/params: too deep"},
        {"objects nested deeper through prefabs", objectChain(14),
         "too deep (more than 32 objects inside each other)"},
        {"prefab fan-out 10 at depth 9", fanOut(10, 9), "the scene expands to more than 20000"},
        {"a large prefab used often", largePrefabUsedOften(), "fill in more than 4000000 values"},
        {"1e400 in a scene",
         {{"scenes/Hostile.json", R"({"objects": [{"name": "a", "position": [0, 1e400, 0]}]})"}},
         "Hostile.json#/objects/0/position/1: not valid JSON"},
        {"1e400 in a prefab",
         {{"scenes/prefabs/P.json", R"({"name": "p", "scale": [1e400, 1, 1]})"},
          {"scenes/Hostile.json", R"({"objects": [{"prefab": "P"}]})"}},
         "P.json#/scale/0: not valid JSON"},
        {"1e400 in a data list",
         {{"data/list.json", R"({"l": [{"n": -1e400}]})"},
          {"scenes/Hostile.json", R"({"objects": [{"repeat": "list.json#/l", "name": "a"}]})"}},
         "list.json#/l/0/n: not valid JSON"},
        {"1e39 in a field",
         {{"scenes/Hostile.json",
           R"({"objects": [{"name": "a", "components": [{"class": "Text", "fields": {"fontSize": 1e39}}]}]})"}},
         "Hostile.json#/objects/0/components/0/fields/fontSize: expected an integer"},
        {"1e39 in a UI field",
         {{"scenes/Hostile.json",
           R"({"objects": [{"name": "a", "components": [{"class": "RectTransform", "fields": {"sizeDelta": [1e39, 0]}}]}]})"}},
         "Hostile.json#/objects/0/components/0/fields/sizeDelta/0: the number 1e+39 is out of "
         "range"},
        {"1e39 in a transform",
         {{"scenes/Hostile.json", R"({"objects": [{"name": "a", "rotation": [0, 1e39, 0]}]})"}},
         "Hostile.json#/objects/0/rotation/1: the number 1e+39 is out of range"},
    };
    for (const Case& c : cases) {
        WrittenScenes files(c.files);
        // The fixture folder comes second so that Empty is still found beside the written files.
        engine->scenes().setSceneDirs({files.scenes(), WL_TEST_FIXTURE_DIR "/scenes"});
        // Gives the refused load a current scene to leave in place. The record is cleared after
        // it, so that only lines from the hostile scene are counted.
        ASSERT_TRUE(engine->scenes().loadNow("Empty"));
        log.clearRecord();
        // The switch happens inside a frame, as in the game.
        engine->scenes().loadDirect("Hostile");
        // loadDirect only asks for the switch; the scene is read and refused in this step.
        engine->step(1.0 / 60);
        EXPECT_EQ(engine->scenes().activeSceneName(), "Empty") << c.what;
        EXPECT_NE(errors().find(c.problem), std::string::npos) << c.what << "\n" << errors();
        // Bounds the log as well: a scene with thousands of faults must not write a line for each.
        // The 2 leaves room for lines besides the listed errors.
        EXPECT_LE(log.record().size(), SceneBuilder::kMaxErrors + 2) << c.what;
    }
}

TEST_F(SceneLoaderTest, AHeldSwitchWaitsAtNinetyPercentUntilAllowed) {
    ASSERT_TRUE(engine->scenes().loadNow("Empty"));
    auto load = engine->scenes().loadHeld("Second");
    float last = 0;
    for (int i = 0; i < 10; ++i) {
        engine->step(1.0 / 60);
        // Progress may stand still from one frame to the next but must not fall back.
        EXPECT_GE(load->progress(), last);
        last = load->progress();
    }
    // Ten frames are enough to get as far as a held load can go. It then stays at 0.9, not done,
    // with the old scene still active.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine->scenes().activeSceneName(), "Empty");
    load->allowSceneActivation = true;
    // The permission alone changes nothing; the next frame makes the switch.
    engine->step(1.0 / 60);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(engine->scenes().activeSceneName(), "Second");
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

// Writes one file three times and loads it after each change: first valid, then valid with other
// content, then broken.
TEST(SceneFileCache, AFileChangedOnDiskIsReadAgain) {
    const auto dir = std::filesystem::temp_directory_path() / "wakeline-scene-cache-test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "Changing.json";
    std::ofstream(file) << R"({"objects": []})";
    SceneFileCache cache;
    std::string error;
    const auto first = cache.load(file, error);
    ASSERT_TRUE(first);
    // Compares the returned handles, not the contents, so a second parse with an equal result
    // would fail here.
    EXPECT_EQ(cache.load(file, error), first) << "unchanged: the same parsed document";
    // The new text is also longer, so the change shows in the file's size even if both writes get
    // the same time stamp.
    std::ofstream(file) << R"({"objects": [{"name": "New"}]})";
    const auto second = cache.load(file, error);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->at("objects").size(), 1u);
    std::ofstream(file) << "{ not json";
    // The file is no longer valid, so the load has to fail; handing out the last good document
    // would hide the error from whoever is editing the scene.
    EXPECT_FALSE(cache.load(file, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wl
