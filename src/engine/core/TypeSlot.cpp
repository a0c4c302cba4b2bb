/*
 * Hands out type slots 0, 1, 2 and so on from one counter shared by the whole program.
 */
#include "engine/core/TypeSlot.h"

#include <atomic>

namespace wl {

// The atomic add gives each caller a different number even when two threads ask at once; relaxed
// order is enough because the number guards no other data.
std::size_t TypeSlot::next() {
    static std::atomic<std::size_t> count{0};
    return count.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace wl
