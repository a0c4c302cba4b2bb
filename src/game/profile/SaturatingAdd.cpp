#include "game/profile/SaturatingAdd.h"

#include <limits>

#include "engine/store/PreferenceStore.h"

namespace wl::profile {

int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Only two numbers of the same sign overflow, and they overflow towards their sign.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int addToKey(PreferenceStore& store, std::string_view key, int amount) {
    const int value = saturatingAdd(store.getInt(key), amount);
    store.setInt(key, value);
    return value;
}

}  // namespace wl::profile
