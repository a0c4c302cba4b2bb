#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipLibrary.h"

namespace wl {

// Sound as the engine sees it: the clips, the mixer and the device it plays on (silent until a
// real one is set). Provided to the engine as a service; audio sources find it there.
class AudioSystem {
public:
    explicit AudioSystem(int sampleRate = 44100);

    ClipLibrary& clips() { return clips_; }
    const ClipLibrary& clips() const { return clips_; }
    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }

    // Null puts the silent device back. A device that plays samples has the clips made on a
    // thread of their own from now on.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }

    // The clip named NAME for a voice (null when there is none): on a device that plays
    // samples, made first, so that a clip that cannot be made fails here and not in the mix.
    std::shared_ptr<const LazyClip> clipToPlay(std::string_view name);

    // Once a frame: takes the master volume and lets the device play what the frame's real time
    // asks for.
    void frame(double realSeconds, float masterVolume);

private:
    ClipLibrary clips_;
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace wl
