#pragma once

#include <string_view>

namespace wl {

class Collider;

// The finish volume both boats cross. The first arrival closes it, which makes that result
// final: the other boat's later arrival finds nothing to enter.
class RaceFinishLine {
public:
    static constexpr std::string_view Tag = "RaceFinish";

    static bool crossed(const Collider& entered);
    static void close(Collider& entered);
};

}  // namespace wl
