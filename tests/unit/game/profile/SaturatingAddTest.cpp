/*
 * Checks an addition that stops at the limits of int where a plain one would overflow, first on
 * bare numbers and then through a store key that is read, raised and written back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/store/MemoryStore.h"
#include "game/profile/SaturatingAdd.h"

namespace wl {
namespace {

constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();

TEST(SaturatingAdd, HoldsAtTheThirtyTwoBitLimits) {
    struct Case {
        int a, b, sum;
    };
    // The third case would come to 2147484259, which is 612 above the limit, so it is held at Max.
    // Numbers of opposite sign cannot overflow, as Max + Min = -1 shows.
    const Case cases[] = {
        {1, 2, 3},
        {-5, 3, -2},
        {2'147'483'000, 1'259, Max},  // a win on a balance near the top
        {Max - 1, 1, Max},
        {Max, 1, Max},
        {Max, Max, Max},
        {Min + 5, -10, Min},
        {Min, -1, Min},
        {Max, Min, -1},
        {Min, 0, Min},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profile::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(SaturatingAdd, AddToKeyStoresAndReturnsTheHeldValue) {
    MemoryStore store;
    EXPECT_EQ(profile::addToKey(store, "coins", 5), 5);  // an absent key reads 0
    store.setInt("coins", Max - 2);
    // The balance is 2 below the limit and 10 is added, so both the returned and the stored value
    // stop at Max.
    EXPECT_EQ(profile::addToKey(store, "coins", 10), Max);
    EXPECT_EQ(store.getInt("coins"), Max);
}

}  // namespace
}  // namespace wl
