/*
 * Builds a registry field that exposes an Ease member as text, turning the curve into its name on
 * reading and parsing the name on writing.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "engine/animation/Ease.h"
#include "engine/registry/ClassInfo.h"
#include "engine/registry/FieldTraits.h"

namespace wl {

// A field holding an easing curve: scene files and the console name it ("outBack").
template <class C>
FieldInfo easeField(std::string name, Ease C::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueType::String;
    f.get = [member](Component& c, size_t) {
        return Value(std::string(easeName(static_cast<C&>(c).*member)));
    };
    f.set = [member](Component& c, size_t, const Value& v) {
        const std::string text = detail::FieldTraits<std::string>::fromValue(v);
        const auto ease = parseEase(text);
        // Throwing before the assignment keeps the old curve when the name is unknown.
        if (!ease)
            throw std::invalid_argument("no easing \"" + text + "\" (known: " + easeNames() + ")");
        static_cast<C&>(c).*member = *ease;
    };
    return f;
}

}  // namespace wl
