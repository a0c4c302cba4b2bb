/*
 * Stores class descriptions and finds them by name or by C++ type. One map owns them, and the
 * other two point to the same objects.
 */
#include "engine/registry/Registry.h"

#include <stdexcept>

namespace wl {

Registry& Registry::global() {
    static Registry registry;
    return registry;
}

ClassInfo* Registry::insert(std::string name, std::type_index type) {
    // A null result tells the builder to change nothing.
    if (byName_.count(name)) return nullptr;
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = type;
    ClassInfo* raw = info.get();
    byName_.emplace(std::move(name), std::move(info));
    // If one C++ type is added under two names, lookup by type gives the later one.
    byType_[type] = raw;
    // The key is a view of the name inside the stored ClassInfo, so that name must not change
    // afterwards.
    hashedByName_.emplace(raw->name, raw);
    return raw;
}

const ClassInfo* Registry::find(std::string_view name) const {
    auto it = hashedByName_.find(name);
    return it == hashedByName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const ClassInfo& Registry::require(std::string_view name) const {
    if (const ClassInfo* info = find(name)) return *info;
    throw std::invalid_argument("unknown class '" + std::string(name) + "'");
}

}  // namespace wl
