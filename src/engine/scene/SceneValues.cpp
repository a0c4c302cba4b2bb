/*
 * Turns a JSON value from a scene file into the engine value that a field's type calls for, or
 * throws std::invalid_argument. sceneValue picks the case by type and checks the JSON kind itself,
 * so that the message names the expected form; checked then adds the definition reader's tests for
 * numbers. References go through the caller's resolver.
 */
#include "engine/scene/SceneValues.h"

#include <cmath>
#include <stdexcept>

#include "engine/data/DefinitionReader.h"

namespace wl {

using nlohmann::json;

namespace {

[[noreturn]] void expected(const char* what, const json& value) {
    throw std::invalid_argument(std::string("expected ") + what + ", got " +
                                DefinitionReader::describe(value));
}

// Reads VALUE with the definition reader's checks, its first problem thrown.
DefinitionReader checked(const json& value) {
    // Throwing from the reader's callback leaves the read at once, so a problem reported there
    // never reaches the dereference of the result in the callers.
    static const DefinitionErrors raise = [](const std::string&, const std::string& message) {
        throw std::invalid_argument(message);
    };
    return DefinitionReader(value, "", raise);
}

// A number that fits a float; WHAT names the expected form in the message.
float number(const json& value, const char* what) {
    if (!value.is_number()) expected(what, value);
    // Most numbers fit: those take the reader's own test without a reader, and only the rest
    // the reader that says what is wrong.
    const double v = value.get<double>();
    // Tested while still a double, because narrowing a value outside float's range has no defined
    // result.
    if (std::isfinite(v) && v >= NumberRange{}.min && v <= NumberRange{}.max)
        return static_cast<float>(v);
    return *checked(value).asNumber();
}

// Expects a hex digit: whatever is not 0-9 or a-f is taken for A-F, so 'F' gives 70 - 65 + 10 =
// 15. parseHexColor checks the text before calling this.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

}  // namespace

Color parseHexColor(const std::string& text) {
    const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shapeOk)
        throw std::invalid_argument("expected a colour like \"#ff8800\", got \"" + text + "\"");
    auto channel = [&](size_t at) {
        // Two digits give 0 to 255, scaled to 0 to 1: in "#ff8800" the pair at 3 is 8 * 16 + 8 =
        // 136, so green is about 0.533.
        return static_cast<float>(hexDigit(text[at]) * 16 + hexDigit(text[at + 1])) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

Value sceneValue(const json& value, ValueType type, const PathResolver& resolve) {
    switch (type) {
        case ValueType::Int: {
            // A number written as 2.0 is stored as floating point and is refused here, although it
            // is whole.
            if (!value.is_number_integer()) expected("an integer", value);
            return *checked(value).asInteger();
        }
        case ValueType::Float:
            return number(value, "a number");
        case ValueType::Bool:
            if (!value.is_boolean()) expected("true or false", value);
            return value.get<bool>();
        case ValueType::String:
            if (!value.is_string()) expected("a string", value);
            return value.get<std::string>();
        case ValueType::Vec3:
            if (!value.is_array() || value.size() != 3) expected("[x, y, z]", value);
            return glm::vec3(number(value[0], "[x, y, z]"), number(value[1], "[x, y, z]"),
                             number(value[2], "[x, y, z]"));
        case ValueType::Color:
            if (value.is_string()) return parseHexColor(value.get<std::string>());
            if (!value.is_array() || value.size() < 3 || value.size() > 4)
                expected("[r, g, b, a] or \"#rrggbb\"", value);
            // Array channels are taken as written, without the division by 255 that hex pairs get;
            // three channels mean an alpha of 1.
            return Color{number(value[0], "a colour channel"), number(value[1], "a colour channel"),
                         number(value[2], "a colour channel"),
                         value.size() == 4 ? number(value[3], "a colour channel") : 1.0f};
        case ValueType::Object:
        case ValueType::Component: {
            // Null clears the reference without asking the resolver, whereas a path that finds
            // nothing is an error.
            if (value.is_null()) return std::monostate{};
            if (!value.is_string()) expected("an object path or null", value);
            const std::string path = value.get<std::string>();
            // Without a resolver every path counts as not found. A Component field gets the object
            // too: no component is looked up here.
            GameObject* object = resolve ? resolve(path) : nullptr;
            if (!object) throw std::invalid_argument("no object at path '" + path + "'");
            return object;
        }
        case ValueType::None:
            break;
    }
    throw std::invalid_argument("this field cannot be set from a scene file");
}

}  // namespace wl
