#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/registry/Value.h"

namespace wl {

class Component;
class GameObject;

// What a custom field reader may ask of the scene loader.
class FieldLoadContext {
public:
    virtual ~FieldLoadContext() = default;
    // The object at PATH (absolute, or "./..." relative to the enclosing prefab), or nullptr
    // after reporting an error at the current JSON pointer.
    virtual GameObject* resolve(const std::string& path) = 0;
    // Reports an error at the current JSON pointer, or at pointer + SUFFIX.
    virtual void fail(const std::string& message, const std::string& suffix = "") = 0;
    // The errors sink of a DefinitionReader over the field's JSON (its pointers relative to it).
    std::function<void(const std::string& pointer, const std::string& message)> errors() {
        return [this](const std::string& pointer, const std::string& message) {
            fail(message, pointer);
        };
    }
};

struct FieldInfo {
    std::string name;
    ValueType type = ValueType::None;
    bool isArray = false;
    std::string referenceClass;  // for component references: the C++ class they must be

    std::function<Value(Component&, size_t index)> get;
    // Throws std::invalid_argument with a short reason when the value does not fit.
    std::function<void(Component&, size_t index, const Value&)> set;
    std::function<size_t(Component&)> size;          // arrays only
    std::function<void(Component&, size_t)> resize;  // arrays only
    // A field that is not a plain value (click bindings) reads its scene JSON itself.
    std::function<void(Component&, const nlohmann::json&, FieldLoadContext&)> load;
};

// A field that scenes and the console may read but never write: its setter (and, for an array,
// its resize) refuses with "NAME is read-only". The getter is left to the caller.
FieldInfo readOnlyField(std::string name, ValueType type);

struct OperationInfo {
    std::string name;
    ValueType argument = ValueType::None;  // None, Int, Float, Bool or String
    bool isRoutine = false;
    // Throws std::invalid_argument when the argument does not fit.
    std::function<void(Component&, const Value&)> call;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Whether the class declares its own update, lateUpdate and fixedUpdate (or inherits one
    // from a class between it and Component): a component of a class without one never enters
    // the engine's list for that hook.
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    bool hasFixedUpdate = true;

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;
    // Throws std::invalid_argument naming the class and the member.
    const FieldInfo& requireField(std::string_view fieldName) const;
    const OperationInfo& requireOperation(std::string_view operationName) const;
};

}  // namespace wl
