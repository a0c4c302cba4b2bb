#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <variant>

#include "engine/core/Color.h"

namespace wl {

class GameObject;
class Component;

// One field value or operation argument as the registry, scene files and the console see it.
using Value = std::variant<std::monostate, int, float, bool, std::string, glm::vec3, Color,
                           GameObject*, Component*>;

enum class ValueType { None, Int, Float, Bool, String, Vec3, Color, Object, Component };

const char* typeName(ValueType type);
ValueType typeOf(const Value& value);
// The text the console prints: 3, 0.5, true, a string as it is, (x, y, z), an object's path.
std::string toString(const Value& value);
// Int and float read as double, bool as 0/1; false when the value is not a number.
bool asNumber(const Value& value, double& out);

}  // namespace wl
