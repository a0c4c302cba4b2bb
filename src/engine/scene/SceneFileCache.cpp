#include "engine/scene/SceneFileCache.h"

#include <sys/stat.h>

#include "engine/data/DefinitionParser.h"
#include "engine/scene/SceneBuilder.h"

namespace wl {

std::shared_ptr<const nlohmann::json> SceneFileCache::load(const std::filesystem::path& file,
                                                           std::string& error,
                                                           std::string* pointer) {
    // One stat tells whether the file is there and whether it changed: a scene load looks at
    // every prefab file it uses.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error.clear();
        return nullptr;
    }
    const long long modifiedNs = info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
    const long long size = info.st_size;
    auto it = entries_.find(file.native());
    if (it != entries_.end() && it->second.modifiedNs == modifiedNs && it->second.size == size)
        return it->second.document;
    DefinitionParser::Failure failure;
    auto parsed = DefinitionParser::parseFile(file, failure);
    if (!parsed) {
        error = failure.message;
        if (pointer) *pointer = failure.pointer;
        return nullptr;
    }
    auto document = std::make_shared<const nlohmann::json>(std::move(*parsed));
    entries_[file.native()] = {modifiedNs, size, document};
    return document;
}

std::shared_ptr<const nlohmann::json> SceneFileCache::expand(
    const std::string& prefabFile, const std::shared_ptr<const nlohmann::json>& prefab,
    nlohmann::json params) {
    // Hashed rather than printed: a race scene fills a few hundred instances on every load.
    const size_t key =
        std::hash<nlohmann::json>{}(params) ^ (std::hash<std::string>{}(prefabFile)*31);
    auto [first, last] = expansions_.equal_range(key);
    for (auto it = first; it != last; ++it)
        if (it->second.source == prefab && it->second.params == params) return it->second.document;
    for (auto it = first; it != last; ++it)
        if (it->second.source != prefab && it->second.params == params) {
            // The prefab file changed: its old copies go.
            expansions_.erase(it);
            break;
        }
    if (!DefinitionParser::depthWithin(params, DefinitionParser::kMaxDepth)) return nullptr;
    auto document = std::make_shared<const nlohmann::json>(substituteParams(*prefab, params));
    expansions_.emplace(key, Expansion{prefab, std::move(params), document});
    return document;
}

std::shared_ptr<const SceneFileCache::Entries> SceneFileCache::repeat(
    const nlohmann::json& entry, const std::shared_ptr<const nlohmann::json>& data,
    const std::function<std::optional<Entries>()>& make) {
    const std::string key = entry.dump();
    auto it = repeats_.find(key);
    if (it != repeats_.end() && it->second.data == data) return it->second.entries;
    auto made = make();
    if (!made) return nullptr;
    auto entries = std::make_shared<const Entries>(std::move(*made));
    repeats_[key] = {data, entries};
    return entries;
}

}  // namespace wl
