#pragma once

#include <functional>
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

// Reads [x, y] (or [x, y, z], z ignored) into OUT; a problem is reported at its pointer.
inline void loadVec2(const nlohmann::json& json, FieldLoadContext& context,
                     const std::function<void(glm::vec2)>& out) {
    if (!json.is_array() || json.size() < 2 || json.size() > 3)
        return context.fail("expected [x, y]");
    const DefinitionErrors errors = context.errors();
    DefinitionReader list(json, "", errors);
    const auto x = list.item(0).asNumber();
    const auto y = list.item(1).asNumber();
    if (json.size() == 3) list.item(2).asNumber();
    if (x && y) out(glm::vec2(*x, *y));
}

}  // namespace detail

// A two-component field (anchors, pivots, UI positions and sizes). The registry has no
// two-component value, so the console sees it as a vector with z = 0; scene files write [x, y]
// (or [x, y, z], z ignored).
template <class C>
FieldInfo vec2Field(std::string name, glm::vec2 C::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueType::Vec3;
    f.get = [member](Component& c, size_t) {
        const glm::vec2 v = static_cast<C&>(c).*member;
        return Value(glm::vec3(v.x, v.y, 0.0f));
    };
    f.set = [member](Component& c, size_t, const Value& v) {
        const glm::vec3 p = detail::FieldTraits<glm::vec3>::fromValue(v);
        static_cast<C&>(c).*member = glm::vec2(p.x, p.y);
    };
    f.load = [member](Component& c, const nlohmann::json& json, FieldLoadContext& context) {
        detail::loadVec2(json, context, [&](glm::vec2 v) { static_cast<C&>(c).*member = v; });
    };
    return f;
}

// The same for a value that may be left out: FALLBACK(component) is what reads while it is.
template <class C>
FieldInfo vec2Field(std::string name, std::optional<glm::vec2> C::*member,
                    glm::vec2 (*fallback)(const C&)) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueType::Vec3;
    f.get = [member, fallback](Component& c, size_t) {
        const C& owner = static_cast<C&>(c);
        const glm::vec2 v = (owner.*member).value_or(fallback(owner));
        return Value(glm::vec3(v.x, v.y, 0.0f));
    };
    f.set = [member](Component& c, size_t, const Value& v) {
        const glm::vec3 p = detail::FieldTraits<glm::vec3>::fromValue(v);
        static_cast<C&>(c).*member = glm::vec2(p.x, p.y);
    };
    f.load = [member](Component& c, const nlohmann::json& json, FieldLoadContext& context) {
        detail::loadVec2(json, context, [&](glm::vec2 v) { static_cast<C&>(c).*member = v; });
    };
    return f;
}

}  // namespace wl
