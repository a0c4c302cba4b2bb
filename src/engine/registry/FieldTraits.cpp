/*
 * Holds the parts of the field conversions that do not depend on the field's C++ type: lookups on
 * objects, error text and readable class names.
 */
#include "engine/registry/FieldTraits.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace wl::detail {

void throwMismatch(ValueType expected, const Value& got) {
    throw std::invalid_argument(
        std::string("expected ") + typeName(expected) + ", got " + typeName(typeOf(got)) +
        (std::holds_alternative<std::string>(got) ? " \"" + std::get<std::string>(got) + "\""
                                                  : std::string()));
}

Component* findComponentOn(GameObject& object, bool (*isA)(Component*)) {
    // The first match in component order wins when an object carries several.
    for (Component* c : object.components())
        if (isA(c)) return c;
    return nullptr;
}

GameObject* objectOf(Component* component) {
    return component ? &component->gameObject() : nullptr;
}

std::string demangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free. If demangling
    // fails, the raw type name is used; wl::Collider comes out as Collider.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    if (text.rfind("wl::", 0) == 0) text.erase(0, 4);
    return text;
}

}  // namespace wl::detail
