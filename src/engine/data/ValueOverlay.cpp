/*
 * Reads a shared document with some of its strings swapped, keyed by node address; copy() builds a
 * standalone value with the replacements in place.
 */
#include "engine/data/ValueOverlay.h"

#include <utility>

namespace wl {

using nlohmann::json;

void ValueOverlay::replace(const json& original, json replacement) {
    replaced_.insert_or_assign(&original, std::move(replacement));
}

bool ValueOverlay::reaches(const json& value) const {
    return holds(value) || replaced_.count(&value) > 0;
}

json ValueOverlay::copy(const json& value) const {
    if (auto it = replaced_.find(&value); it != replaced_.end()) return it->second;
    // A branch with no replaced string is copied whole, so the recursion enters only marked
    // containers.
    if (!holds(value)) return value;
    if (value.is_array()) {
        json out = json::array();
        for (const json& item : value) out.push_back(copy(item));
        return out;
    }
    json out = json::object();
    for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = copy(it.value());
    return out;
}

}  // namespace wl
