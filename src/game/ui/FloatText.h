#pragma once

#include <string>

namespace wl {

// How the game writes a float on screen: general decimal format with at most seven
// significant digits, so 1500 shows as "1500", 12.3456789 as "12.34568" and 1e7 as "1E+07".
// Clocks and counting numbers use it.
class FloatText {
public:
    static std::string general(float value);
};

}  // namespace wl
