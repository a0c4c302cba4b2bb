#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace wl {

// The sound card through SDL2's audio queue. Each pump tops the queue up to a short lead
// (about three frames, at least 40 ms) with frames from the mixer, so all mixing stays on the
// main thread.
class SdlAudioDevice : public AudioDevice {
public:
    // Null, with ERROR set, when there is no audio device (no driver, no card, a server that
    // is not running).
    static std::unique_ptr<SdlAudioDevice> open(int sampleRate, std::string& error);
    ~SdlAudioDevice() override;

    void pump(AudioMixer& mixer, double realSeconds) override;
    std::string describe() const override;

private:
    SdlAudioDevice() = default;

    unsigned device_ = 0;
    int rate_ = 44100;
    std::string driver_;
    std::vector<float> buffer_;
};

}  // namespace wl
