#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/SceneFileCache.h"

namespace wl {

// The files a scene is built from, read and parsed on a thread of their own while the game
// sets up: the scene file, the prefabs and data files it names and those they name in turn. Files
// that are missing or do not parse are left for the build to read and report, and so is every file
// the thread has not reached when the build asks: it never waits for more than the file being
// parsed, nor for a thread that has not started yet.
class ScenePrefetch {
public:
    ScenePrefetch(std::vector<std::filesystem::path> sceneDirs, std::string name);
    ~ScenePrefetch();
    ScenePrefetch(const ScenePrefetch&) = delete;
    ScenePrefetch& operator=(const ScenePrefetch&) = delete;

    // Stops the thread and hands over what it has parsed.
    std::vector<SceneFileCache::Parsed> take();

    // More files than any scene is built from: a hostile scene makes the thread stop there.
    static constexpr size_t kMaxFiles = 256;

private:
    enum Stage { Waiting, Running, Finished, Abandoned };
    // Shared with the thread, which may outlive this when it never started.
    struct Work {
        std::vector<std::filesystem::path> dirs;
        std::string name;
        std::atomic<int> stage{Waiting};
        std::atomic<bool> stop{false};
        std::mutex mutex;
        std::vector<SceneFileCache::Parsed> parsed;
    };
    static void run(Work& work);
    // The first of WORK's folders / RELATIVE that parses, kept; null when none does.
    // "../data/..." is read from the data folder beside each scene folder.
    static const nlohmann::json* parseFirst(Work& work, const std::filesystem::path& relative);
    static void queueFiles(const nlohmann::json& value, std::vector<std::filesystem::path>& files);
    static const std::string* textMember(const nlohmann::json& object, const char* key);

    std::shared_ptr<Work> work_;
    bool taken_ = false;
};

}  // namespace wl
