#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/registry/Value.h"

namespace wl {

using PathResolver = std::function<GameObject*(const std::string& path)>;

// A field value from its scene-file form: numbers, true/false, strings, [x, y, z], colours as
// [r, g, b(, a)] or "#rrggbb(aa)", references as an object path (or null). Throws
// std::invalid_argument saying what was expected.
Value sceneValue(const nlohmann::json& json, ValueType type, const PathResolver& resolve);

// "#rrggbb" or "#rrggbbaa"; throws std::invalid_argument.
Color parseHexColor(const std::string& text);

}  // namespace wl
