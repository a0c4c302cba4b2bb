#include "engine/core/Random.h"

#include <cmath>
#include <limits>

namespace wl {

Random::Random() : engine_(std::random_device{}()) {}

void Random::reseed(uint64_t seed) {
    engine_.seed(seed);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // The distribution's range is half-open; widen it by one step so the top is reachable.
    std::uniform_real_distribution<float> pick(
        minInclusive, std::nextafter(maxInclusive, std::numeric_limits<float>::max()));
    return std::fmin(pick(engine_), maxInclusive);
}

}  // namespace wl
