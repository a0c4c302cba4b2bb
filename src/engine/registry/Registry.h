#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/registry/ClassInfo.h"

namespace wl {

template <class C>
class ClassBuilder;

// Every component class the game knows: the one mechanism behind scene files, button bindings,
// delayed calls and routines by name, and the console.
class Registry {
public:
    static Registry& global();

    // Registers C under NAME (C++ types drop a leading underscore, names keep it). Registering
    // the same name twice replaces nothing and returns a builder that changes nothing.
    template <class C>
    ClassBuilder<C> add(std::string name);

    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(std::type_index type) const;
    const ClassInfo& require(std::string_view name) const;  // throws std::invalid_argument
    const std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>>& classes() const {
        return byName_;
    }

    ClassInfo* insert(std::string name, std::type_index type);

private:
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
    // The same classes hashed by name (the names are the ClassInfos' own): a scene build looks
    // up the class of every component it adds.
    std::unordered_map<std::string_view, ClassInfo*> hashedByName_;
};

}  // namespace wl

#include "engine/registry/ClassBuilder.h"

namespace wl {

template <class C>
ClassBuilder<C> Registry::add(std::string name) {
    return ClassBuilder<C>(*this, insert(std::move(name), typeid(C)));
}

}  // namespace wl
