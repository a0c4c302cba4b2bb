/*
 * Converts between C++ field types and the registry's Value, with one specialization for each
 * supported type. Each gives a type tag, a toValue that wraps the field, and a fromValue that
 * returns the matching C++ value or throws. A field type without a specialization does not compile
 * when it is registered. The two pointer forms also take an empty value as null and can go from a
 * component to its object or the other way.
 */
#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/registry/Value.h"

namespace wl {

class Component;
class GameObject;

namespace detail {

// Being noreturn lets a fromValue end with this call and no return statement.
[[noreturn]] void throwMismatch(ValueType expected, const Value& got);
// The component of C++ type TYPE on OBJECT, through a type-erased lookup.
Component* findComponentOn(GameObject& object, bool (*isA)(Component*));
GameObject* objectOf(Component* component);
std::string demangledName(const std::type_info& type);

// How a C++ field type maps to a registry value: its ValueType and the conversions both ways.
template <class T>
struct FieldTraits;

template <>
struct FieldTraits<int> {
    static constexpr ValueType type = ValueType::Int;
    static Value toValue(int v) { return v; }
    static int fromValue(const Value& v) {
        // Only an int is taken: a float such as 2.0 is refused, not rounded.
        if (auto* i = std::get_if<int>(&v)) return *i;
        throwMismatch(type, v);
    }
};

template <>
struct FieldTraits<float> {
    static constexpr ValueType type = ValueType::Float;
    static Value toValue(float v) { return v; }
    static float fromValue(const Value& v) {
        if (auto* f = std::get_if<float>(&v)) return *f;
        // A whole number is accepted for a float field, so 3 becomes 3.0f. Above 16777216 not
        // every int has an exact float, and the result may be rounded.
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
        throwMismatch(type, v);
    }
};

template <>
struct FieldTraits<bool> {
    static constexpr ValueType type = ValueType::Bool;
    static Value toValue(bool v) { return v; }
    static bool fromValue(const Value& v) {
        // The numbers 0 and 1 are not taken as false and true.
        if (auto* b = std::get_if<bool>(&v)) return *b;
        throwMismatch(type, v);
    }
};

template <>
struct FieldTraits<std::string> {
    static constexpr ValueType type = ValueType::String;
    static Value toValue(const std::string& v) { return v; }
    static std::string fromValue(const Value& v) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        throwMismatch(type, v);
    }
};

template <>
struct FieldTraits<glm::vec3> {
    static constexpr ValueType type = ValueType::Vec3;
    static Value toValue(const glm::vec3& v) { return v; }
    static glm::vec3 fromValue(const Value& v) {
        if (auto* p = std::get_if<glm::vec3>(&v)) return *p;
        throwMismatch(type, v);
    }
};

template <>
struct FieldTraits<Color> {
    static constexpr ValueType type = ValueType::Color;
    static Value toValue(const Color& v) { return v; }
    static Color fromValue(const Value& v) {
        if (auto* c = std::get_if<Color>(&v)) return *c;
        throwMismatch(type, v);
    }
};

template <>
struct FieldTraits<GameObject*> {
    static constexpr ValueType type = ValueType::Object;
    static Value toValue(GameObject* v) { return v; }
    static GameObject* fromValue(const Value& v) {
        // An empty value clears the reference.
        if (std::holds_alternative<std::monostate>(v)) return nullptr;
        if (auto* o = std::get_if<GameObject*>(&v)) return *o;
        // A component stands for the object it sits on, and a null component gives a null object.
        if (auto* c = std::get_if<Component*>(&v)) return objectOf(*c);
        throwMismatch(type, v);
    }
};

// A reference to a component of class T: set from a component of that class, or from an object
// that carries one.
template <class T>
requires std::derived_from<T, Component>
struct FieldTraits<T*> {
    // T must be a complete type here, because the constraint checks that it derives from
    // Component.
    static constexpr ValueType type = ValueType::Component;
    static bool isA(Component* c) { return dynamic_cast<T*>(c) != nullptr; }
    // The cast to the base pointer makes the value hold a Component*, whatever T is.
    static Value toValue(T* v) { return static_cast<Component*>(v); }
    static T* fromValue(const Value& v) {
        if (std::holds_alternative<std::monostate>(v)) return nullptr;
        Component* found = nullptr;
        if (auto* c = std::get_if<Component*>(&v))
            found = *c;
        else if (auto* o = std::get_if<GameObject*>(&v))
            found = *o ? findComponentOn(**o, &isA) : nullptr;
        else
            throwMismatch(type, v);
        // Null has two meanings here. A real object without a T is an error, while a null object
        // or null component simply clears the reference.
        if (!found) {
            if (auto* o = std::get_if<GameObject*>(&v); o && *o)
                throw std::invalid_argument("the object has no " + demangledName(typeid(T)));
            return nullptr;
        }
        // A component given directly has not been checked yet, so one of another class is refused
        // here. One found through an object has already passed isA.
        T* typed = dynamic_cast<T*>(found);
        if (!typed) throw std::invalid_argument("expected a " + demangledName(typeid(T)));
        return typed;
    }
};

// Tells array fields from single ones; Element is the type whose traits convert each item.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

}  // namespace detail
}  // namespace wl
