#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace wl {

// A sound as PCM data: mono samples from -1 to 1 at a sample rate of its own. Clips are made
// once (synthesised at start-up) and shared, read-only, by every voice that plays them.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    size_t frames() const { return samples.size(); }
    double duration() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};

}  // namespace wl
