#include "game/ui/FloatText.h"

#include <cmath>
#include <cstdio>

namespace wl {

std::string FloatText::general(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // -0 would print as "-0"; a count that reaches zero from below should read "0".
    if (value == 0.0f) value = 0.0f;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

}  // namespace wl
