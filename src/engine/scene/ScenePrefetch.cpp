#include "engine/scene/ScenePrefetch.h"

#include <set>
#include <thread>
#include <utility>

#include "engine/scene/SceneBuilder.h"

namespace wl {

using nlohmann::json;

ScenePrefetch::ScenePrefetch(std::vector<std::filesystem::path> sceneDirs, std::string name)
    : work_(std::make_shared<Work>()) {
    work_->dirs = std::move(sceneDirs);
    work_->name = std::move(name);
    std::thread([work = work_] {
        int waiting = Waiting;
        if (!work->stage.compare_exchange_strong(waiting, Running)) return;  // abandoned
        run(*work);
        work->stage = Finished;
        work->stage.notify_all();
    }).detach();
}

ScenePrefetch::~ScenePrefetch() {
    take();
}

std::vector<SceneFileCache::Parsed> ScenePrefetch::take() {
    if (taken_) return {};
    taken_ = true;
    work_->stop = true;
    // A thread that has not started yet never will; one that runs stops after its file.
    int stage = Waiting;
    if (work_->stage.compare_exchange_strong(stage, Abandoned)) return {};
    while (stage == Running) {
        work_->stage.wait(Running);
        stage = work_->stage;
    }
    std::lock_guard lock(work_->mutex);
    return std::move(work_->parsed);
}

void ScenePrefetch::run(Work& work) {
    // Only an optimisation: whatever goes wrong here, the build reads the files itself.
    try {
        if (!SceneBuilder::plainName(work.name)) return;
        const json* scene = parseFirst(work, work.name + ".json");
        if (!scene) return;
        // Each file once, however many instances and repeats name it.
        std::vector<std::filesystem::path> files;
        std::set<std::filesystem::path> seen;
        auto queue = [&](const json& document) {
            std::vector<std::filesystem::path> named;
            queueFiles(document, named);
            for (auto& file : named)
                if (seen.insert(file).second) files.push_back(std::move(file));
        };
        queue(*scene);
        size_t read = 1;
        while (!files.empty() && read < kMaxFiles && !work.stop) {
            const std::filesystem::path file = std::move(files.back());
            files.pop_back();
            ++read;
            if (const json* document = parseFirst(work, file)) queue(*document);
        }
    } catch (...) {
    }
}

const json* ScenePrefetch::parseFirst(Work& work, const std::filesystem::path& relative) {
    for (const auto& dir : work.dirs) {
        // A data file's path leads out of the scene folder into the data folder beside it.
        const bool data = *relative.begin() == "..";
        auto parsed = SceneFileCache::parseAhead(data ? SceneBuilder::dataFolder(dir) /
                                                            relative.lexically_relative("../data")
                                                      : dir / relative);
        if (!parsed) continue;
        std::lock_guard lock(work.mutex);
        work.parsed.push_back(std::move(*parsed));
        return work.parsed.back().document.get();
    }
    return nullptr;
}

// The files VALUE names: prefabs/NAME.json for every "prefab": NAME, and the data file of
// every "repeat" or "each" ("boats.json#/boats"), as ../data/boats.json.
void ScenePrefetch::queueFiles(const json& value, std::vector<std::filesystem::path>& files) {
    std::vector<const json*> pending{&value};
    while (!pending.empty()) {
        const json* node = pending.back();
        pending.pop_back();
        if (node->is_object()) {
            if (const std::string* name = textMember(*node, "prefab");
                name && SceneBuilder::plainName(*name))
                files.push_back(std::filesystem::path("prefabs") / (*name + ".json"));
            for (const char* key : {"repeat", "each"})
                if (const std::string* reference = textMember(*node, key)) {
                    const std::string path = reference->substr(0, reference->find('#'));
                    if (SceneBuilder::dataPath(path))
                        files.push_back(std::filesystem::path("../data") / path);
                }
        }
        if (node->is_structured())
            for (const json& child : *node) pending.push_back(&child);
    }
}

const std::string* ScenePrefetch::textMember(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

}  // namespace wl
