#include "engine/scene/SceneFileCache.h"

#include <sys/stat.h>

#include "engine/data/DefinitionParser.h"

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
    // A changed file's fills go with its old document.
    if (it != entries_.end()) fills_.erase(it->second.document.get());
    entries_[file.native()] = {modifiedNs, size, document};
    return document;
}

const ValueOverlay& SceneFileCache::fill(const std::shared_ptr<const nlohmann::json>& prefab,
                                         nlohmann::json params) {
    auto fills = fills_.find(prefab.get());
    if (fills == fills_.end())
        fills = fills_.emplace(prefab.get(), PrefabFills{prefab, PrefabPlaceholders(*prefab), {}})
                    .first;
    // Hashed rather than printed: a race scene fills a few hundred instances, many of them
    // alike (the sprays of every boat).
    auto& filled = fills->second.filled;
    const size_t key = std::hash<nlohmann::json>{}(params);
    auto [first, last] = filled.equal_range(key);
    for (auto it = first; it != last; ++it)
        if (it->second.params == params) return *it->second.overlay;
    auto overlay = std::make_unique<const ValueOverlay>(fills->second.placeholders.fill(params));
    const ValueOverlay& made = *overlay;
    filled.emplace(key, Filled{std::move(params), std::move(overlay)});
    return made;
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
