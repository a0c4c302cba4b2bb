#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/LazyClip.h"

namespace wl {

using VoiceId = uint64_t;  // 0 is no voice

// How one voice plays: its volume (0..1), its pitch (playback speed: 2 is an octave up and
// half as long) and whether it starts over at its end.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// Mixes the playing voices into interleaved stereo frames at one output sample rate, scaled by
// the master volume. Pure code on the main thread: a device asks for frames (or, when silent,
// only advances) once a frame. A voice that is not looping ends at the end of its clip and is
// then no longer playing. Advancing needs only a clip's length; its samples are made the first
// time a device asks for frames.
class AudioMixer {
public:
    static constexpr int kChannels = 2;
    static constexpr float kMaxPitch = 4;

    explicit AudioMixer(int sampleRate = 44100);

    int sampleRate() const { return sampleRate_; }

    // Starts CLIP from its beginning; 0 (and nothing plays) for a null or empty clip.
    VoiceId play(std::shared_ptr<const LazyClip> clip, VoiceSettings settings);
    VoiceId play(std::shared_ptr<const AudioClip> clip, VoiceSettings settings);
    VoiceId play(std::nullptr_t, VoiceSettings) { return 0; }
    void stop(VoiceId voice);
    void stopAll();
    bool isPlaying(VoiceId voice) const;
    // Changes a playing voice; nothing for a voice that has ended.
    void update(VoiceId voice, VoiceSettings settings);
    // Seconds into the voice's clip (0 for a voice that is not playing).
    double position(VoiceId voice) const;
    size_t voiceCount() const { return voices_.size(); }

    float masterVolume() const { return master_; }
    void setMasterVolume(float volume);

    // Writes FRAMES stereo frames (2 × FRAMES floats, -1..1) to OUT, overwriting it, and
    // advances every voice by that much. With OUT null it only advances (the silent device).
    void render(float* out, size_t frames);
    void advance(size_t frames) { render(nullptr, frames); }

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const LazyClip> clip;
        std::shared_ptr<const AudioClip> made;  // the samples, once a render needed them
        VoiceSettings settings;
        double position = 0;  // in clip frames
        float lastGain = -1;  // volume x master at the end of the last render; <0 before it
        bool ended = false;
    };

    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    static VoiceSettings sanitised(VoiceSettings settings);
    void renderVoice(Voice& voice, float* out, size_t frames);

    int sampleRate_;
    float master_ = 1;
    VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
};

}  // namespace wl
