#include "game/profile/Boats.h"

#include <stdexcept>

namespace wl::profile {
namespace {

void requireBoat(int boat) {
    if (boat < 0 || boat >= BoatCount) {
        throw std::out_of_range("boat index " + std::to_string(boat) + " is not in 0-24");
    }
}

}  // namespace

int seasonOfBoat(int boat) {
    requireBoat(boat);
    return boat / BoatsPerSeason + 1;
}

std::string ownershipKey(int boat) {
    requireBoat(boat);
    // The panels are copies of the first one, named the way the scene editor names copies.
    std::string name = "GunObj1";
    if (boat > 0) name += " (" + std::to_string(boat) + ")";
    return name;
}

}  // namespace wl::profile
