/*
 * Turns real time into whole output frames for a mixer that only has to advance, carrying the
 * fraction to the next pump.
 */
#include "engine/audio/AudioDevice.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace wl {

void SilentAudioDevice::pump(AudioMixer& mixer, double realSeconds) {
    if (!(realSeconds > 0)) return;
    owed_ += realSeconds * mixer.sampleRate();
    // The small addend keeps a sum such as 734.9999999 from losing a frame to rounding.
    const double whole = std::floor(owed_ + 1e-6);
    owed_ -= whole;
    if (owed_ < 0) owed_ = 0;
    mixer.advance(static_cast<size_t>(whole));
}

}  // namespace wl
