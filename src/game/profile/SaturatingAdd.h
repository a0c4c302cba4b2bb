#pragma once

#include <string_view>

namespace wl {
class PreferenceStore;
}

namespace wl::profile {

// A + B held at the 32-bit limits instead of wrapping: the profile keeps 32-bit ints, and a
// balance or a counter at the top stays there rather than turning negative.
int saturatingAdd(int a, int b);

// Adds AMOUNT to the int at KEY, held at the 32-bit limits; returns the new value.
int addToKey(PreferenceStore& store, std::string_view key, int amount);

}  // namespace wl::profile
