#include "engine/registry/Value.h"

#include <cstdio>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace wl {

const char* typeName(ValueType type) {
    switch (type) {
        case ValueType::None:
            return "nothing";
        case ValueType::Int:
            return "int";
        case ValueType::Float:
            return "float";
        case ValueType::Bool:
            return "bool";
        case ValueType::String:
            return "string";
        case ValueType::Vec3:
            return "vector";
        case ValueType::Color:
            return "colour";
        case ValueType::Object:
            return "object";
        case ValueType::Component:
            return "component";
    }
    return "?";
}

ValueType typeOf(const Value& value) {
    return static_cast<ValueType>(value.index());
}

static std::string formatFloat(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

std::string toString(const Value& value) {
    struct Printer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return formatFloat(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const glm::vec3& v) const {
            return "(" + formatFloat(v.x) + ", " + formatFloat(v.y) + ", " + formatFloat(v.z) + ")";
        }
        std::string operator()(const Color& c) const {
            return "(" + formatFloat(c.r) + ", " + formatFloat(c.g) + ", " + formatFloat(c.b) +
                   ", " + formatFloat(c.a) + ")";
        }
        std::string operator()(GameObject* o) const { return o ? o->path() : "null"; }
        std::string operator()(Component* c) const {
            return c ? c->gameObject().path() + ":" + c->className() : "null";
        }
    };
    return std::visit(Printer{}, value);
}

bool asNumber(const Value& value, double& out) {
    if (auto* i = std::get_if<int>(&value)) return out = *i, true;
    if (auto* f = std::get_if<float>(&value)) return out = *f, true;
    if (auto* b = std::get_if<bool>(&value)) return out = *b ? 1 : 0, true;
    return false;
}

}  // namespace wl
