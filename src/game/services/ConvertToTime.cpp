#include "game/services/ConvertToTime.h"

#include <cmath>
#include <limits>

namespace wl {

namespace {

// Truncates toward zero; values past the int range (a damaged clock) saturate rather than
// overflow.
int truncated(float value) {
    if (std::isnan(value)) return 0;
    const float limit = static_cast<float>(std::numeric_limits<int>::max());
    if (value >= limit) return std::numeric_limits<int>::max();
    if (value <= -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

std::string ConvertToTime(float seconds) {
    const int hours = truncated(seconds / 3600.0f);
    const float rest = seconds - static_cast<float>(hours) * 3600.0f;
    const int minutes = truncated(rest / 60.0f);
    const int wholeSeconds = truncated(rest - static_cast<float>(minutes) * 60.0f);
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" +
           std::to_string(wholeSeconds);
}

}  // namespace wl
