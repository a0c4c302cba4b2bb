#include "engine/scene/SceneFileCache.h"

#include <fstream>

#include "engine/scene/SceneBuilder.h"

namespace wl {

std::shared_ptr<const nlohmann::json> SceneFileCache::load(const std::filesystem::path& file,
                                                           std::string& error) {
    std::error_code status;
    const auto modified = std::filesystem::last_write_time(file, status);
    const auto size = status ? 0 : std::filesystem::file_size(file, status);
    if (!status) {
        auto it = entries_.find(file.string());
        if (it != entries_.end() && it->second.modified == modified && it->second.size == size)
            return it->second.document;
    }
    std::ifstream in(file);
    if (!in) {
        error = "cannot be read";
        return nullptr;
    }
    try {
        auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(in));
        if (!status) entries_[file.string()] = {modified, size, document};
        return document;
    } catch (const nlohmann::json::parse_error& e) {
        error = std::string("not valid JSON: ") + e.what();
        return nullptr;
    }
}

std::shared_ptr<const nlohmann::json> SceneFileCache::expand(
    const std::string& prefabFile, const std::shared_ptr<const nlohmann::json>& prefab,
    const nlohmann::json& params) {
    const std::string key = prefabFile + '\n' + params.dump();
    auto it = expansions_.find(key);
    if (it != expansions_.end() && it->second.source == prefab) return it->second.document;
    auto document = std::make_shared<const nlohmann::json>(substituteParams(*prefab, params));
    expansions_[key] = {prefab, document};
    return document;
}

}  // namespace wl
