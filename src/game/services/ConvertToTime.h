#pragma once

#include <string>

namespace wl {

// The play-time text of the analytics events: hours, minutes and seconds as decimal integers
// joined by ':' without leading zeros (3725.9 s gives "1:2:5"). Each part is truncated toward
// zero, and the remainder is taken in single precision, as the event texts have always been.
std::string ConvertToTime(float seconds);

}  // namespace wl
