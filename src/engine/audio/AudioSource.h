#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/object/Component.h"

namespace wl {

class AudioSystem;
class Registry;

// Plays a clip of the clip library (named by `clip`) into the mixer. volume 0..1; mute keeps it
// playing unheard; pitch is the playback speed (the engine drone follows the rpm through it);
// loop starts over at the end. Changes to the fields reach a playing sound every frame.
// playOnAwake plays each time the source is enabled; disabling or destroying it stops it.
// Changing `clip` stops what is playing. Without the audio service nothing plays.
class AudioSource final : public Component {
public:
    std::string clip;
    bool mute = false;
    float volume = 1;
    bool loop = false;
    float pitch = 1;
    bool playOnAwake = false;

    static void describe(Registry& registry);

    // Plays `clip` from the start, cutting off what this source was playing. An unknown clip
    // name is an error line; an empty one plays nothing.
    void Play();
    void Stop();
    // Plays CLIPNAME once over whatever plays, with this source's volume and pitch.
    void PlayOneShot(std::string clipName);

    bool isPlaying() const;
    // Seconds into the clip that plays (0 when none does).
    float time() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override;

private:
    AudioSystem* system() const;
    VoiceSettings settings(bool looping) const;
    void sync();

    VoiceId voice_ = 0;
    std::string playing_;  // the clip name VOICE_ plays
    std::vector<VoiceId> oneShots_;
};

}  // namespace wl
