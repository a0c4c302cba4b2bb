/*
 * Pins how a boat index maps to its season and to the profile key that records its ownership. Both
 * functions take a zero-based index and throw for one outside the fleet.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/profile/Boats.h"

namespace wl::profile {
namespace {

TEST(ProfileBoatsTest, EachSeasonHoldsFiveConsecutiveBoats) {
    // The first and last boat of each season: boat 4 still belongs to season 1 and boat 5 opens
    // season 2, so the season is boat / 5 + 1 in whole numbers.
    const std::vector<std::pair<int, int>> boatAndSeason = {
        {0, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {14, 3}, {15, 4}, {19, 4}, {20, 5}, {24, 5}};
    for (const auto& [boat, season] : boatAndSeason) {
        EXPECT_EQ(seasonOfBoat(boat), season) << "boat " << boat;
    }
}

TEST(ProfileBoatsTest, OwnershipKeysAreThePanelNames) {
    // Boat 0 has no number in its key; the others carry theirs in brackets after a space.
    EXPECT_EQ(ownershipKey(0), "GunObj1");
    EXPECT_EQ(ownershipKey(1), "GunObj1 (1)");
    EXPECT_EQ(ownershipKey(24), "GunObj1 (24)");

    std::set<std::string> distinct;
    for (int boat = 0; boat < BoatCount; ++boat) distinct.insert(ownershipKey(boat));
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(BoatCount));
}

TEST(ProfileBoatsTest, IndexOutsideTheFleetIsRefused) {
    // The nearest bad index on each side, since the last valid one is BoatCount - 1.
    for (int boat : {-1, BoatCount}) {
        EXPECT_THROW(seasonOfBoat(boat), std::out_of_range);
        EXPECT_THROW(ownershipKey(boat), std::out_of_range);
    }
}

}  // namespace
}  // namespace wl::profile
