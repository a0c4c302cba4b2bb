/*
 * Implements typed lookups over an ordered map of variants. Reads never insert, and the map's
 * transparent comparison lets them search by string_view without building a string.
 */
#include "engine/store/PreferenceMap.h"

#include <utility>

namespace wl {

int PreferenceMap::getInt(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return 0;
    // Gives null when the key holds the other type. Nothing is converted: a key set to the text
    // "7" reads 0 here.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : 0;
}

std::string PreferenceMap::getString(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return {};
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string();
}

bool PreferenceMap::contains(std::string_view key) const {
    return values_.contains(key);
}

// Assigning to the found entry replaces value and type together; emplace alone would leave an
// existing key unchanged.
void PreferenceMap::set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
        return;
    }
    values_.emplace(std::string(key), std::move(value));
}

std::vector<std::string> PreferenceMap::keys() const {
    std::vector<std::string> sorted;
    sorted.reserve(values_.size());
    for (const auto& entry : values_) sorted.push_back(entry.first);
    return sorted;
}

// VISIT gets references into the map, so it must not erase or clear entries while it runs.
void PreferenceMap::forEach(
    const std::function<void(const std::string&, const Value&)>& visit) const {
    for (const auto& [key, value] : values_) visit(key, value);
}

void PreferenceMap::clear() {
    values_.clear();
}

}  // namespace wl
