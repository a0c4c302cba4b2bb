/*
 * Turns a Value, the variant that registry fields and operations pass around, into a type tag, a
 * printable text or a plain double. The tag is the variant's index, so ValueType's enumerators and
 * the variant's alternatives must stay in the same order. toString() handles each alternative by
 * its own overload, while asNumber() accepts only int, float and bool.
 */
#include "engine/registry/Value.h"

#include <cstdio>
#include <initializer_list>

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

// A cast, not a lookup: a glm::vec3 has index 5 and so yields Vec3. An alternative added to one
// list but not at the same place in the other would shift the types after it.
ValueType typeOf(const Value& value) {
    return static_cast<ValueType>(value.index());
}

// Six significant digits without trailing zeros: 0.5 stays 0.5 and 1234567 becomes 1.23457e+06.
static std::string formatFloat(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

// "(a, b, c)". Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) inside
// the standard library for a literal added in front of a temporary string.
static std::string formatTuple(std::initializer_list<double> parts) {
    std::string out(1, '(');
    for (double part : parts) {
        if (out.size() > 1) out += ", ";
        out += formatFloat(part);
    }
    out += ')';
    return out;
}

std::string toString(const Value& value) {
    // Without the two pointer overloads an object or component would convert to bool and print as
    // true or false.
    struct Printer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return formatFloat(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const glm::vec3& v) const { return formatTuple({v.x, v.y, v.z}); }
        std::string operator()(const Color& c) const {
            return formatTuple({c.r, c.g, c.b, c.a});
        }
        std::string operator()(GameObject* o) const { return o ? o->path() : "null"; }
        std::string operator()(Component* c) const {
            return c ? c->gameObject().path() + ":" + c->className() : "null";
        }
    };
    return std::visit(Printer{}, value);
}

// get_if gives null unless the variant holds exactly that type, so out is left untouched when the
// result is false.
bool asNumber(const Value& value, double& out) {
    if (auto* i = std::get_if<int>(&value)) return out = *i, true;
    if (auto* f = std::get_if<float>(&value)) return out = *f, true;
    if (auto* b = std::get_if<bool>(&value)) return out = *b ? 1 : 0, true;
    return false;
}

}  // namespace wl
