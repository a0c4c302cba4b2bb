#pragma once

#include <cstdint>
#include <random>

namespace wl {

// The game's random source. Integer ranges exclude their upper bound (30..60 gives 30 to 59);
// float ranges include both ends.
class Random {
public:
    Random();
    explicit Random(uint64_t seed) { reseed(seed); }

    void reseed(uint64_t seed);
    int range(int minInclusive, int maxExclusive);
    float range(float minInclusive, float maxInclusive);
    // 0 to 1, both included.
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace wl
