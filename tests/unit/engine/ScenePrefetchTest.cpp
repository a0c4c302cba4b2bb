/*
 * Exercises the background reading of scene files. A prefetch gets scene folders and a scene name,
 * follows the names it finds from file to file on a thread, and hands over what it has parsed
 * through take(); a SceneFileCache can then adopt those documents, so that load() need not parse
 * them again. The thread's progress depends on timing, so the tests either retry until it has
 * finished or accept a partial result.
 */
#include "engine/scene/ScenePrefetch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

// A scenes folder: Race.json names Boat and repeats over a data file, Boat names Spray (twice)
// and a name that would leave the folder, and Spray names Boat again.
struct PrefetchFiles {
    PrefetchFiles() {
        std::filesystem::create_directories(scenes() / "prefabs");
        std::filesystem::create_directories(dir.path() / "data");
        write("Race.json", R"({"objects": [{"prefab": "Boat"}, {"prefab": "Boat"},)"
                           R"( {"repeat": "boats.json#/boats", "prefab": "Boat"},)"
                           R"( {"repeat": "../boats.json#/boats", "prefab": "Boat"}]})");
        std::ofstream(dir.path() / "data" / "boats.json") << R"({"boats": []})";
        write("prefabs/Boat.json",
              R"({"name": "b", "children": [{"prefab": "Spray"}, {"prefab": "Spray"},)"
              R"( {"prefab": "../Outside"}]})");
        write("prefabs/Spray.json", R"({"name": "s", "children": [{"prefab": "Boat"}]})");
        // Lies exactly where "../Outside" leads from the prefabs folder, so its absence from the
        // parsed names means the name was refused, not that the file was missing.
        write("Outside.json", R"({"name": "never read"})");
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(scenes() / name) << text;
    }
    std::filesystem::path scenes() const { return dir.path() / "scenes"; }
    test::TemporaryDirectory dir;
};

// Sorts the names because the order of parsing is not part of the check, and keeps duplicates so
// that a file parsed twice would show.
std::vector<std::string> fileNames(const std::vector<SceneFileCache::Parsed>& parsed) {
    std::vector<std::string> names;
    for (const auto& file : parsed)
        names.push_back(std::filesystem::path(file.file).lexically_normal().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ScenePrefetch, ParsesTheSceneAndEachFileItNamesOnceAndTheCacheTakesThem) {
    PrefetchFiles files;
    std::vector<SceneFileCache::Parsed> parsed;
    // The build never waits for what the thread has not reached, so wait for it here.
    for (int attempt = 0; attempt < 200 && parsed.size() < 4; ++attempt) {
        // take() hands over once, so each attempt needs a new prefetch; the wait grows from 5 ms
        // by 1 ms an attempt.
        ScenePrefetch prefetch({files.scenes()}, "Race");
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + attempt));
        parsed = prefetch.take();
    }
    ASSERT_EQ(fileNames(parsed),
              (std::vector<std::string>{"Boat.json", "Race.json", "Spray.json", "boats.json"}));
    const auto race = std::find_if(parsed.begin(), parsed.end(), [](const auto& file) {
        return file.file.find("Race.json") != std::string::npos;
    });
    // The iterator points into parsed, so the document has to be fetched before the vector is
    // moved away.
    const auto document = race->document;
    SceneFileCache cache;
    cache.adopt(std::move(parsed));
    std::string error;
    EXPECT_EQ(cache.load(files.scenes() / "Race.json", error), document)
        << "the prefetched document, not parsed again";
}

TEST(ScenePrefetch, TakingAtOnceOrNeverLeavesTheFilesToTheBuild) {
    PrefetchFiles files;
    {
        ScenePrefetch prefetch({files.scenes()}, "Race");
        const auto parsed = prefetch.take();
        EXPECT_LE(parsed.size(), 4u);
        EXPECT_TRUE(prefetch.take().empty()) << "handed over once";
    }
    { ScenePrefetch dropped({files.scenes()}, "Race"); }
    ScenePrefetch missing({files.scenes()}, "../Outside");
    // Without this wait an empty result could just mean that the thread had not got going yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(missing.take().empty());
}

}  // namespace
}  // namespace wl
