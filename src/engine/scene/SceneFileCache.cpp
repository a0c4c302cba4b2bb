#include "engine/scene/SceneFileCache.h"

#include "engine/data/DefinitionParser.h"
#include "engine/scene/SceneBuilder.h"

namespace wl {

std::shared_ptr<const nlohmann::json> SceneFileCache::load(const std::filesystem::path& file,
                                                           std::string& error,
                                                           std::string* pointer) {
    std::error_code status;
    const auto modified = std::filesystem::last_write_time(file, status);
    const auto size = status ? 0 : std::filesystem::file_size(file, status);
    if (!status) {
        auto it = entries_.find(file.string());
        if (it != entries_.end() && it->second.modified == modified && it->second.size == size)
            return it->second.document;
    }
    DefinitionParser::Failure failure;
    auto parsed = DefinitionParser::parseFile(file, failure);
    if (!parsed) {
        error = failure.message;
        if (pointer) *pointer = failure.pointer;
        return nullptr;
    }
    auto document = std::make_shared<const nlohmann::json>(std::move(*parsed));
    if (!status) entries_[file.string()] = {modified, size, document};
    return document;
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
