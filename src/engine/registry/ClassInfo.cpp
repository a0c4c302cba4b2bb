/*
 * Finds a class's fields and operations by name, and builds fields that refuse to be written. The
 * plain lookups return null for an unknown name; the require versions call them and throw instead,
 * so the error text is made in one place for each kind.
 */
#include "engine/registry/ClassInfo.h"

#include <algorithm>
#include <stdexcept>

namespace wl {

FieldInfo readOnlyField(std::string name, ValueType type) {
    FieldInfo f;
    f.name = name;
    f.type = type;
    // The name is captured by value, so the message stays valid after this function returns and
    // the field is moved.
    f.set = [name](Component&, size_t, const Value&) {
        throw std::invalid_argument(name + " is read-only");
    };
    f.resize = [name](Component&, size_t) { throw std::invalid_argument(name + " is read-only"); };
    return f;
}

const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
    auto it = std::find_if(fields.begin(), fields.end(),
                           [&](const FieldInfo& f) { return f.name == fieldName; });
    // The pointer leads into the vector and holds only until fields are added or removed. Of two
    // fields with the same name, the first is found.
    return it == fields.end() ? nullptr : &*it;
}

const OperationInfo* ClassInfo::operation(std::string_view operationName) const {
    auto it = std::find_if(operations.begin(), operations.end(),
                           [&](const OperationInfo& o) { return o.name == operationName; });
    return it == operations.end() ? nullptr : &*it;
}

const FieldInfo& ClassInfo::requireField(std::string_view fieldName) const {
    if (const FieldInfo* f = field(fieldName)) return *f;
    throw std::invalid_argument(name + " has no field '" + std::string(fieldName) + "'");
}

const OperationInfo& ClassInfo::requireOperation(std::string_view operationName) const {
    if (const OperationInfo* o = operation(operationName)) return *o;
    throw std::invalid_argument(name + " has no operation '" + std::string(operationName) + "'");
}

}  // namespace wl
