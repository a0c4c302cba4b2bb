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
        // Each prefab once, however many instances name it.
        std::vector<std::string> names;
        std::set<std::string> seen;
        auto queue = [&](const json& document) {
            std::vector<std::string> named;
            queuePrefabs(document, named);
            for (std::string& name : named)
                if (seen.insert(name).second) names.push_back(std::move(name));
        };
        queue(*scene);
        size_t files = 1;
        while (!names.empty() && files < kMaxFiles && !work.stop) {
            const std::string prefab = std::move(names.back());
            names.pop_back();
            ++files;
            if (const json* document =
                    parseFirst(work, std::filesystem::path("prefabs") / (prefab + ".json")))
                queue(*document);
        }
    } catch (...) {
    }
}

const json* ScenePrefetch::parseFirst(Work& work, const std::filesystem::path& relative) {
    for (const auto& dir : work.dirs) {
        auto parsed = SceneFileCache::parseAhead(dir / relative);
        if (!parsed) continue;
        std::lock_guard lock(work.mutex);
        work.parsed.push_back(std::move(*parsed));
        return work.parsed.back().document.get();
    }
    return nullptr;
}

// Every "prefab": NAME inside VALUE.
void ScenePrefetch::queuePrefabs(const json& value, std::vector<std::string>& names) {
    std::vector<const json*> pending{&value};
    while (!pending.empty()) {
        const json* node = pending.back();
        pending.pop_back();
        if (node->is_object())
            if (auto it = node->find("prefab"); it != node->end() && it->is_string())
                if (const auto& name = it->get_ref<const std::string&>();
                    SceneBuilder::plainName(name))
                    names.push_back(name);
        if (node->is_structured())
            for (const json& child : *node) pending.push_back(&child);
    }
}

}  // namespace wl
