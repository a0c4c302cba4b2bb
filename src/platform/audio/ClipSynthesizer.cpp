#include "platform/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/audio/ClipLibrary.h"

namespace wl {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Each clip's length in seconds, known before it is made.
constexpr double kClickSeconds = 0.05;
constexpr double kRaceCompleteSeconds = 1.6;
constexpr double kRaceStartSeconds = 0.7;
constexpr double kBoatBoughtSeconds = 0.9;
constexpr double kUpgradeBoughtSeconds = 0.6;
constexpr double kEngineSeconds = 1.0;
constexpr double kMenuBeat = 0.5;
constexpr double kMenuMusicSeconds = 16 * kMenuBeat;

struct Recipe {
    const char* name;
    double seconds;
    AudioClip (ClipSynthesizer::*make)() const;
};
constexpr Recipe kRecipes[] = {
    {clips::kClick, kClickSeconds, &ClipSynthesizer::click},
    {clips::kRaceComplete, kRaceCompleteSeconds, &ClipSynthesizer::raceComplete},
    {clips::kRaceStart, kRaceStartSeconds, &ClipSynthesizer::raceStart},
    {clips::kBoatBought, kBoatBoughtSeconds, &ClipSynthesizer::boatBought},
    {clips::kUpgradeBought, kUpgradeBoughtSeconds, &ClipSynthesizer::upgradeBought},
    {clips::kEngine, kEngineSeconds, &ClipSynthesizer::engineDrone},
    {clips::kMenuMusic, kMenuMusicSeconds, &ClipSynthesizer::menuMusic},
};

// Equal temperament: MIDI note number to Hz.
double midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// A small deterministic noise source (no global random state).
struct Noise {
    uint32_t state = 0x9e3779b9u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / float(0xffffffffu) * 2.0f - 1.0f;
    }
};

void normalise(AudioClip& clip, float peak) {
    float loudest = 0;
    for (float s : clip.samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0) return;
    const float k = peak / loudest;
    for (float& s : clip.samples) s *= k;
}

}  // namespace

size_t ClipSynthesizer::framesFor(double seconds) const {
    return static_cast<size_t>(std::lround(seconds * rate_));
}

AudioClip ClipSynthesizer::blank(const std::string& name, double seconds) const {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = rate_;
    clip.samples.assign(framesFor(seconds), 0.0f);
    return clip;
}

// Each harmonic is a phasor turned by a fixed step every sample, its imaginary part the sine,
// and the decay a fixed factor a sample: a multiply or two where a sine and an exponential
// were taken for every sample of every harmonic, which made the music most of the start-up.
void ClipSynthesizer::note(AudioClip& clip, double start, double length, double frequency,
                           float gain, double decay, int harmonics) const {
    const size_t first = static_cast<size_t>(start * rate_);
    const size_t count = static_cast<size_t>(length * rate_);
    const double attack = 0.004;
    const double dt = 1.0 / rate_;
    const double decayStep = std::exp(-dt / decay);
    std::vector<std::complex<double>> phasors(size_t(harmonics), 1.0), steps;
    for (int h = 1; h <= harmonics; ++h)
        steps.push_back(std::polar(1.0, kTwoPi * frequency * h * dt));
    double decayed = 1;  // exp(-t / decay)
    for (size_t i = 0; i < count && first + i < clip.samples.size(); ++i) {
        const double t = double(i) * dt;
        double envelope = decayed;
        if (t < attack) envelope *= t / attack;
        const double release = length - t;  // fade the last 10 ms, no click at the cut
        if (release < 0.01) envelope *= std::max(0.0, release / 0.01);
        double tone = 0;
        for (size_t h = 0; h < phasors.size(); ++h) {
            tone += phasors[h].imag() / double((h + 1) * (h + 1));
            phasors[h] *= steps[h];
        }
        clip.samples[first + i] += float(envelope * tone) * gain;
        decayed *= decayStep;
    }
}

AudioClip ClipSynthesizer::click() const {
    AudioClip clip = blank(clips::kClick, kClickSeconds);
    Noise noise;
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = double(i) / rate_;
        const double envelope = std::exp(-t / 0.006);
        clip.samples[i] =
            float(envelope * (0.6 * std::sin(kTwoPi * 1800 * t) + 0.4 * noise.next()));
    }
    normalise(clip, 0.7f);
    return clip;
}

AudioClip ClipSynthesizer::raceComplete() const {
    // A rising fanfare: C E G, then a held high C over a G-major chord.
    AudioClip clip = blank(clips::kRaceComplete, kRaceCompleteSeconds);
    const int melody[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) note(clip, 0.14 * i, 0.2, midi(melody[i]), 0.5f, 0.2, 4);
    note(clip, 0.42, 1.15, midi(84), 0.55f, 0.5, 4);
    note(clip, 0.42, 1.15, midi(67), 0.25f, 0.6, 2);
    note(clip, 0.42, 1.15, midi(71), 0.2f, 0.6, 2);
    note(clip, 0.42, 1.15, midi(55), 0.3f, 0.7, 2);
    normalise(clip, 0.8f);
    return clip;
}

AudioClip ClipSynthesizer::raceStart() const {
    // A sweep upwards with a rumble under it: off to the race.
    AudioClip clip = blank(clips::kRaceStart, kRaceStartSeconds);
    Noise noise;
    double phase = 0;
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = double(i) / rate_;
        const double u = t / kRaceStartSeconds;
        const double frequency = 220 + 900 * u * u;
        phase += kTwoPi * frequency / rate_;
        const double envelope = std::sin(std::numbers::pi * u) * (1 - 0.5 * u);
        clip.samples[i] = float(
            envelope * (0.7 * std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.15 * noise.next()));
    }
    normalise(clip, 0.75f);
    return clip;
}

AudioClip ClipSynthesizer::boatBought() const {
    // Two bright chimes, like a till.
    AudioClip clip = blank(clips::kBoatBought, kBoatBoughtSeconds);
    note(clip, 0.0, 0.45, midi(88), 0.6f, 0.18, 3);
    note(clip, 0.12, 0.78, midi(95), 0.6f, 0.3, 3);
    normalise(clip, 0.75f);
    return clip;
}

AudioClip ClipSynthesizer::upgradeBought() const {
    // Three quick rising notes and a sparkle.
    AudioClip clip = blank(clips::kUpgradeBought, kUpgradeBoughtSeconds);
    const int notes[] = {67, 71, 74, 79};
    for (int i = 0; i < 4; ++i)
        note(clip, 0.07 * i, 0.6 - 0.07 * i, midi(notes[i]), 0.45f, 0.12, 3);
    normalise(clip, 0.75f);
    return clip;
}

AudioClip ClipSynthesizer::engineDrone() const {
    // One second of a 55 Hz engine: harmonics and a firing pulse, all whole numbers of cycles a
    // second, so the loop closes exactly. Pitch 1 is idle; the race raises it with the rpm.
    AudioClip clip = blank(clips::kEngine, kEngineSeconds);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = double(i) / rate_;
        const double pulse = 0.75 + 0.25 * std::sin(kTwoPi * 27 * t);
        const double tone = 0.55 * std::sin(kTwoPi * 55 * t) +
                            0.3 * std::sin(kTwoPi * 110 * t + 0.5) +
                            0.2 * std::sin(kTwoPi * 165 * t + 1.1) +
                            0.12 * std::sin(kTwoPi * 220 * t) + 0.06 * std::sin(kTwoPi * 385 * t);
        clip.samples[i] = float(pulse * tone);
    }
    normalise(clip, 0.6f);
    return clip;
}

AudioClip ClipSynthesizer::menuMusic() const {
    // Eight seconds at 120 beats a minute: four bars of I-vi-IV-V in C with a bass, soft chords
    // and a little tune. Every note ends inside the loop, so it repeats cleanly.
    const double beat = kMenuBeat;
    AudioClip clip = blank(clips::kMenuMusic, kMenuMusicSeconds);
    const int roots[] = {48, 45, 41, 43};  // C, A, F, G
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int tune[16] = {76, 79, 76, 72, 76, 72, 69, 72, 69, 72, 77, 76, 74, 71, 74, 79};
    for (int bar = 0; bar < 4; ++bar) {
        const double start = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            note(clip, start + b * beat, beat * 0.95, midi(roots[bar]), 0.5f, 0.35, 3);
            for (int n : chords[bar])
                note(clip, start + b * beat + beat / 2, beat * 0.45, midi(n), 0.12f, 0.2, 2);
            note(clip, start + b * beat, beat * 0.9, midi(tune[bar * 4 + b]), 0.28f, 0.25, 3);
        }
    }
    normalise(clip, 0.55f);
    return clip;
}

std::vector<AudioClip> ClipSynthesizer::all() const {
    std::vector<AudioClip> made;
    for (const Recipe& recipe : kRecipes) made.push_back((this->*recipe.make)());
    return made;
}

void ClipSynthesizer::fill(ClipLibrary& library) const {
    for (const Recipe& recipe : kRecipes) {
        const ClipSynthesizer synth = *this;
        library.addLazy(recipe.name, rate_, framesFor(recipe.seconds),
                        [synth, make = recipe.make] { return (synth.*make)(); });
    }
}

}  // namespace wl
