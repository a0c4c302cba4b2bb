#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace wl {

class ClipLibrary;

// The game's sounds, made in code when first needed (no sound files): names scenes use as an audio
// source's clip.
namespace clips {
inline constexpr const char* kClick = "click";                  // button click
inline constexpr const char* kRaceComplete = "raceComplete";    // race completion jingle
inline constexpr const char* kRaceStart = "raceStart";          // race start (menu)
inline constexpr const char* kBoatBought = "boatBought";        // boat bought
inline constexpr const char* kUpgradeBought = "upgradeBought";  // upgrade bought
inline constexpr const char* kEngine = "engine";                // engine drone, loops; pitch = rpm
inline constexpr const char* kMenuMusic = "menuMusic";          // menu music, loops
}  // namespace clips

// Synthesises the clips above at SAMPLERATE. Loops (engine, menu music) end exactly where they
// begin, so they repeat without a click.
class ClipSynthesizer {
public:
    explicit ClipSynthesizer(int sampleRate = 44100) : rate_(sampleRate) {}

    AudioClip click() const;
    AudioClip raceComplete() const;
    AudioClip raceStart() const;
    AudioClip boatBought() const;
    AudioClip upgradeBought() const;
    AudioClip engineDrone() const;
    AudioClip menuMusic() const;

    std::vector<AudioClip> all() const;
    // Adds every clip to LIBRARY, each made the first time it is needed: start-up makes none.
    void fill(ClipLibrary& library) const;

private:
    size_t framesFor(double seconds) const;
    AudioClip blank(const std::string& name, double seconds) const;
    // Adds a note: a tone of FREQUENCY Hz from START for LENGTH s, with harmonics and a short
    // attack and exponential decay.
    void note(AudioClip& clip, double start, double length, double frequency, float gain,
              double decay, int harmonics = 3) const;

    int rate_;
};

}  // namespace wl
