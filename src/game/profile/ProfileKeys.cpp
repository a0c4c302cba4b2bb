/*
 * Joins a prefix and a number with no separator or padding, so boat 12 gives "Engine12", and
 * refuses negative numbers.
 */
#include "game/profile/ProfileKeys.h"

#include <stdexcept>

namespace wl::profile {

std::string key(std::string_view prefix, int number) {
    if (number < 0) {
        throw std::invalid_argument("profile key " + std::string(prefix) + ": negative number " +
                                    std::to_string(number));
    }
    std::string composite(prefix);
    composite += std::to_string(number);
    return composite;
}

}  // namespace wl::profile
