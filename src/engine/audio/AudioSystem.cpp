/*
 * Joins the clip library, the mixer and the output device, and passes each frame's time and volume
 * on to them.
 */
#include "engine/audio/AudioSystem.h"

namespace wl {

AudioSystem::AudioSystem(int sampleRate)
    : mixer_(sampleRate), device_(std::make_unique<SilentAudioDevice>()) {}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    // device_ is never left null, because frame() and clipToPlay() use it unchecked.
    device_ = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
    if (device_->needsSamples()) clips_.makeAllInBackground();
}

std::shared_ptr<const LazyClip> AudioSystem::clipToPlay(std::string_view name) {
    auto clip = clips_.clip(name);
    if (clip && device_->needsSamples()) clip->made();
    return clip;
}

void AudioSystem::frame(double realSeconds, float masterVolume) {
    // Set before the pump, so that this frame's mix already uses it.
    mixer_.setMasterVolume(masterVolume);
    device_->pump(mixer_, realSeconds);
}

}  // namespace wl
