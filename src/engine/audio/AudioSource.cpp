/*
 * Ties a component's fields to voices in the mixer. Play and PlayOneShot look the clip up by name
 * in the audio service and keep the voice ids they get back; lateUpdate then carries field changes
 * over to the main voice. The main voice is remembered with its clip name, so a changed name can
 * be noticed. One-shots are kept in a list of their own, and Stop ends both kinds.
 */
#include "engine/audio/AudioSource.h"


#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

void AudioSource::describe(Registry& registry) {
    registry.add<AudioSource>("AudioSource")
        .WL_FIELD(clip)
        .WL_FIELD(mute)
        .WL_FIELD(volume)
        .WL_FIELD(loop)
        .WL_FIELD(pitch)
        .WL_FIELD(playOnAwake)
        .readOnly("isPlaying", &AudioSource::isPlaying)
        .readOnly("time", &AudioSource::time)
        .op("Play", &AudioSource::Play)
        .op("Stop", &AudioSource::Stop)
        .op("PlayOneShot", &AudioSource::PlayOneShot)
        .op("play", &AudioSource::Play)
        .op("stop", &AudioSource::Stop);
}

AudioSystem* AudioSource::system() const {
    return engine().service<AudioSystem>();
}

VoiceSettings AudioSource::settings(bool looping) const {
    // Mute only sets the gain to 0, so the voice keeps advancing and is at the right place when
    // unmuted.
    return VoiceSettings{mute ? 0.0f : volume, pitch, looping};
}

void AudioSource::Play() {
    // Stopping first means that an empty or unknown clip name, or a clip that throws while being
    // made, leaves the source silent with no old voice id.
    Stop();
    if (clip.empty()) return;
    AudioSystem* audio = system();
    if (!audio) return;
    auto data = audio->clipToPlay(clip);
    if (!data) {
        engine().log().error("AudioSource.Play: no clip named '" + clip + "' (on " +
                             gameObject().path() + ")");
        return;
    }
    voice_ = audio->mixer().play(std::move(data), settings(loop));
    // The name as it is now, for sync() to compare with the field later.
    playing_ = clip;
}

void AudioSource::PlayOneShot(std::string clipName) {
    AudioSystem* audio = system();
    if (!audio || clipName.empty()) return;
    auto data = audio->clipToPlay(clipName);
    if (!data) {
        engine().log().error("AudioSource.PlayOneShot: no clip named '" + clipName + "' (on " +
                             gameObject().path() + ")");
        return;
    }
    // Drops the ids of ended one-shots, so the list does not grow with each shot fired.
    std::erase_if(oneShots_, [&](VoiceId v) { return !audio->mixer().isPlaying(v); });
    oneShots_.push_back(audio->mixer().play(std::move(data), settings(false)));
}

void AudioSource::Stop() {
    AudioSystem* audio = system();
    if (audio) {
        audio->mixer().stop(voice_);
        for (VoiceId v : oneShots_) audio->mixer().stop(v);
    }
    // The ids are forgotten even without an audio service, so isPlaying() and sync() do not refer
    // to an old voice.
    voice_ = 0;
    playing_.clear();
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = system();
    return audio && audio->mixer().isPlaying(voice_);
}

float AudioSource::time() const {
    const AudioSystem* audio = system();
    return audio ? static_cast<float>(audio->mixer().position(voice_)) : 0.0f;
}

void AudioSource::sync() {
    AudioSystem* audio = system();
    if (!audio || voice_ == 0) return;
    // Compares names, not clip data. Only the main voice stops here: one-shots play on, and the
    // new clip waits for a Play().
    if (clip != playing_) {
        // A new clip stops the old one, as setting a playing source's clip does.
        audio->mixer().stop(voice_);
        voice_ = 0;
        playing_.clear();
        return;
    }
    audio->mixer().update(voice_, settings(loop));
    for (VoiceId v : oneShots_) audio->mixer().update(v, settings(false));
}

void AudioSource::onEnable() {
    if (playOnAwake) Play();
}

void AudioSource::onDisable() {
    Stop();
}

void AudioSource::onDestroy() {
    Stop();
}

void AudioSource::lateUpdate() {
    sync();
}

WL_REGISTER_CLASS(AudioSource);

}  // namespace wl
