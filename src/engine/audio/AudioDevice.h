#pragma once

#include <string>

namespace wl {

class AudioMixer;

// Where the mixer's output goes. The app pumps the device once a frame with the real time that
// passed; the device takes as many frames from the mixer as it needs.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void pump(AudioMixer& mixer, double realSeconds) = 0;
    // Whether the device plays samples; a silent one only advances the voices by their length.
    virtual bool needsSamples() const { return true; }
    // "silent", or the driver and format of a real device, for the log.
    virtual std::string describe() const = 0;
};

// No sound: the voices advance in step with real time all the same, so a clip that is not
// looping still ends after its length.
class SilentAudioDevice : public AudioDevice {
public:
    void pump(AudioMixer& mixer, double realSeconds) override;
    bool needsSamples() const override { return false; }
    std::string describe() const override { return "silent"; }

private:
    double owed_ = 0;  // output frames not advanced yet (fractions of a frame)
};

}  // namespace wl
