#pragma once

#include <memory>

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

    // Null puts the silent device back.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }

    // Once a frame: takes the master volume and lets the device play what the frame's real time
    // asks for.
    void frame(double realSeconds, float masterVolume);

private:
    ClipLibrary clips_;
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace wl
