#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/ValueOverlay.h"
#include "engine/scene/PrefabPlaceholders.h"

namespace wl {

// Parsed scene and prefab files, kept between loads: a restart or a return to a scene parses
// nothing again unless the file changed on disk (its time or size).
class SceneFileCache {
public:
    // The parsed file, or null with ERROR set to what is wrong ("cannot be read: ...", "is
    // larger than 8388608 bytes", "not valid JSON: ...", "too deep") and POINTER, when given,
    // to where in the file it is. Null with ERROR empty when there is no regular file at FILE,
    // so that callers can look elsewhere.
    std::shared_ptr<const nlohmann::json> load(const std::filesystem::path& file,
                                               std::string& error, std::string* pointer = nullptr);

    // The placeholders of PREFAB (a document this cache loaded) filled in from PARAMS, kept
    // while the file stays the same: the same prefab and parameters give the same overlay.
    // Throws std::invalid_argument for a problem with a placeholder.
    const ValueOverlay& fill(const std::shared_ptr<const nlohmann::json>& prefab,
                             nlohmann::json params);

    // The entries a repeat (ENTRY over LIST, a list of DATA) stands for: made by MAKE the first
    // time and kept while the data file stays the same. MAKE returns nothing after reporting a
    // problem; nothing is kept then.
    using Entries = std::vector<std::shared_ptr<const nlohmann::json>>;
    std::shared_ptr<const Entries> repeat(const nlohmann::json& entry,
                                          const std::shared_ptr<const nlohmann::json>& data,
                                          const std::function<std::optional<Entries>()>& make);

private:
    struct Filled {
        nlohmann::json params;
        std::unique_ptr<const ValueOverlay> overlay;
    };
    struct PrefabFills {
        std::shared_ptr<const nlohmann::json> prefab;  // keeps the addresses valid
        PrefabPlaceholders placeholders;
        // By a hash of the parameters.
        std::unordered_multimap<size_t, Filled> filled;
    };
    std::unordered_map<const nlohmann::json*, PrefabFills> fills_;

    struct Repeat {
        std::shared_ptr<const nlohmann::json> data;
        std::shared_ptr<const Entries> entries;
    };
    std::unordered_map<std::string, Repeat> repeats_;

    struct Entry {
        long long modifiedNs = 0;
        long long size = 0;
        std::shared_ptr<const nlohmann::json> document;
    };
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace wl
