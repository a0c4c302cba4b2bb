/*
 * Keeps a list of playing voices and adds them into one stereo buffer. Play checks the clip and
 * hands out an id, by which later calls find the voice; an id whose voice is gone finds nothing.
 * Each render clears the buffer, lets every voice add its samples and move on, drops the ended
 * voices and clips the sum. Volume and pitch changes only take effect at the next render.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace wl {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(std::max(1, sampleRate)) {}

VoiceSettings AudioMixer::sanitised(VoiceSettings settings) {
    // std::clamp would let a NaN through, and one NaN gain would spoil the whole mix. A pitch of 0
    // is allowed: the voice holds its position and lasts until it is stopped.
    settings.volume = std::isfinite(settings.volume) ? std::clamp(settings.volume, 0.0f, 1.0f) : 0;
    settings.pitch =
        std::isfinite(settings.pitch) ? std::clamp(settings.pitch, 0.0f, kMaxPitch) : 1;
    return settings;
}

VoiceId AudioMixer::play(std::shared_ptr<const AudioClip> clip, VoiceSettings settings) {
    if (!clip) return 0;
    return play(std::make_shared<const LazyClip>(std::move(clip)), settings);
}

VoiceId AudioMixer::play(std::shared_ptr<const LazyClip> clip, VoiceSettings settings) {
    if (!clip || clip->frames() == 0 || clip->sampleRate() <= 0) return 0;
    Voice voice;
    // Ids count up from 1, so 0 stays free for "no voice" and an old id does not reach a newer
    // voice.
    voice.id = nextId_++;
    voice.clip = std::move(clip);
    voice.settings = sanitised(settings);
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

AudioMixer::Voice* AudioMixer::find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void AudioMixer::stop(VoiceId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::stopAll() {
    voices_.clear();
}

bool AudioMixer::isPlaying(VoiceId id) const {
    return id != 0 && find(id) != nullptr;
}

void AudioMixer::update(VoiceId id, VoiceSettings settings) {
    if (Voice* v = find(id)) v->settings = sanitised(settings);
}

double AudioMixer::position(VoiceId id) const {
    const Voice* v = find(id);
    return v ? v->position / v->clip->sampleRate() : 0;
}

void AudioMixer::setMasterVolume(float volume) {
    master_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0;
}

void AudioMixer::render(float* out, size_t frames) {
    if (out) std::fill(out, out + frames * kChannels, 0.0f);
    if (frames == 0) return;
    for (Voice& voice : voices_) renderVoice(voice, out, frames);
    // Ended voices are erased only after the loop, since erasing shifts the elements it walks
    // over.
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
    if (out)
        for (size_t i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::renderVoice(Voice& voice, float* out, size_t frames) {
    const LazyClip& clip = *voice.clip;
    const double length = double(clip.frames());
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 into 44100 Hz output gives 2 *
    // 22050 / 44100 = 1.
    const double step = double(voice.settings.pitch) * clip.sampleRate() / sampleRate_;
    const float target = voice.settings.volume * master_;
    // The first render starts at the target gain, with no ramp up from silence.
    const float from = voice.lastGain < 0 ? target : voice.lastGain;
    voice.lastGain = target;

    if (!out) {
        voice.position += step * double(frames);
        if (voice.position >= length) {
            if (voice.settings.loop)
                voice.position = std::fmod(voice.position, length);
            else
                voice.ended = true;
        }
        return;
    }

    if (!voice.made) {
        try {
            voice.made = clip.made();
        } catch (...) {
            // Sources make their clip when they play it and report a failure there; a clip
            // that cannot be made here only stays silent.
            voice.ended = true;
            return;
        }
    }
    const float* samples = voice.made->samples.data();
    const size_t count = voice.made->frames();
    for (size_t f = 0; f < frames; ++f) {
        // The gain moves to its new value over the buffer, so volume changes do not click.
        const float gain = from + (target - from) * float(f + 1) / float(frames);
        // Linear interpolation between two clip frames: position 10.25 takes three quarters of
        // frame 10 and one quarter of frame 11. Past the last frame, a loop blends into its first
        // sample and other voices into silence.
        const size_t i0 = size_t(voice.position);
        const float frac = float(voice.position - double(i0));
        const float s0 = samples[i0];
        const float s1 = i0 + 1 < count ? samples[i0 + 1] : voice.settings.loop ? samples[0] : 0.0f;
        const float sample = (s0 + (s1 - s0) * frac) * gain;
        out[f * kChannels] += sample;
        out[f * kChannels + 1] += sample;
        voice.position += step;
        // Checked after every step, so that the next pass indexes below the clip's length.
        if (voice.position >= length) {
            if (!voice.settings.loop) {
                voice.ended = true;
                return;
            }
            voice.position = std::fmod(voice.position, length);
        }
    }
}

}  // namespace wl
