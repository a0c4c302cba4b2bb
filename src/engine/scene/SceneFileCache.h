#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace wl {

// Parsed scene and prefab files, kept between loads: a restart or a return to a scene parses
// nothing again unless the file changed on disk (its time or size).
class SceneFileCache {
public:
    // The parsed file, or null with ERROR set to what is wrong ("cannot be read", "not valid
    // JSON: ...", "too deep") and POINTER, when given, to where in the file it is.
    std::shared_ptr<const nlohmann::json> load(const std::filesystem::path& file,
                                               std::string& error, std::string* pointer = nullptr);

    // PREFAB (read from PREFABFILE) with PARAMS filled in; the same prefab and parameters give
    // the same shared copy. Throws std::invalid_argument for a parameter the prefab lacks.
    // PARAMS must be within the parser's depth limit (the copy is then at most twice as deep).
    std::shared_ptr<const nlohmann::json> expand(
        const std::string& prefabFile, const std::shared_ptr<const nlohmann::json>& prefab,
        const nlohmann::json& params);

private:
    struct Expansion {
        std::shared_ptr<const nlohmann::json> source;  // the prefab it was made from
        std::shared_ptr<const nlohmann::json> document;
    };
    std::map<std::string, Expansion> expansions_;

    struct Entry {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        std::shared_ptr<const nlohmann::json> document;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace wl
