#pragma once

#include <string>

// Boat indices (0-24, the value of keys::WeaponNo) and how they map to seasons and keys.
namespace wl::profile {

inline constexpr int BoatCount = 25;
inline constexpr int BoatsPerSeason = 5;
inline constexpr int SeasonCount = BoatCount / BoatsPerSeason;

// The season (1-5) a boat belongs to: boats 0-4 are season 1, ..., 20-24 season 5.
// Throws std::out_of_range for an index outside 0-24, as do the functions below.
int seasonOfBoat(int boat);

// The ownership key of a boat: the name of its information panel in the boat store, "GunObj1"
// for boat 0 and "GunObj1 (1)" to "GunObj1 (24)" for the others. 1 = owned.
std::string ownershipKey(int boat);

}  // namespace wl::profile
