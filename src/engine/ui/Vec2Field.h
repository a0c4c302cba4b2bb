#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/data/DefinitionReader.h"
#include "engine/object/Component.h"
#include "engine/registry/ClassInfo.h"
#include "engine/registry/FieldTraits.h"

namespace wl {

namespace detail {

// One builder for both forms below: READ(component) is what the console sees, and a set or a
// scene value ([x, y], or [x, y, z] with z ignored) is stored in MEMBER.
template <class C, class Member, class Read>
FieldInfo vec2FieldReading(std::string name, Member C::*member, Read read) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueType::Vec3;
    f.get = [read](Component& c, size_t) {
        const glm::vec2 v = read(static_cast<const C&>(c));
        return Value(glm::vec3(v.x, v.y, 0.0f));
    };
    f.set = [member](Component& c, size_t, const Value& v) {
        const glm::vec3 p = FieldTraits<glm::vec3>::fromValue(v);
        static_cast<C&>(c).*member = glm::vec2(p.x, p.y);
    };
    f.load = [member](Component& c, const nlohmann::json& json, FieldLoadContext& context) {
        if (!json.is_array() || json.size() < 2 || json.size() > 3)
            return context.fail("expected [x, y]");
        const DefinitionErrors errors = context.errors();
        DefinitionReader list(json, "", errors);
        const auto x = list.item(0).asNumber();
        const auto y = list.item(1).asNumber();
        if (json.size() == 3) list.item(2).asNumber();
        if (x && y) static_cast<C&>(c).*member = glm::vec2(*x, *y);
    };
    return f;
}

}  // namespace detail

// A two-component field (anchors, pivots, UI positions and sizes). The registry has no
// two-component value, so the console sees it as a vector with z = 0; scene files write [x, y]
// (or [x, y, z], z ignored).
template <class C>
FieldInfo vec2Field(std::string name, glm::vec2 C::*member) {
    return detail::vec2FieldReading(std::move(name), member,
                                    [member](const C& c) { return c.*member; });
}

// The same for a value that may be left out: FALLBACK(component) is what reads while it is.
template <class C>
FieldInfo vec2Field(std::string name, std::optional<glm::vec2> C::*member,
                    glm::vec2 (*fallback)(const C&)) {
    return detail::vec2FieldReading(std::move(name), member, [member, fallback](const C& c) {
        return (c.*member).value_or(fallback(c));
    });
}

}  // namespace wl
