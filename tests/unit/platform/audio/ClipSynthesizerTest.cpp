/*
 * Checks the sounds the synthesizer makes from code instead of audio files. It fills a clip
 * library and looks at the set of names, the sample rate, the length and the loudness of each
 * clip, then at the way clips are announced first and made later. Other tests compare the ends of
 * the looping clips and make the same clip twice to see that the results agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/ClipLibrary.h"
#include "platform/audio/ClipSynthesizer.h"

namespace wl {
namespace {

TEST(ClipSynthesizer, MakesEveryGameSoundWithinFullScale) {
    ClipLibrary library;
    ClipSynthesizer(44100).fill(library);
    const std::set<std::string> expected = {
        clips::kClick,         clips::kRaceComplete, clips::kRaceStart, clips::kBoatBought,
        clips::kUpgradeBought, clips::kEngine,       clips::kMenuMusic};
    const std::vector<std::string> names = library.names();
    // Comparing as sets leaves the library's order free but still catches a missing or extra
    // sound.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    for (const std::string& name : names) {
        auto clip = library.find(name);
        EXPECT_EQ(clip->sampleRate, 44100) << name;
        EXPECT_GT(clip->duration(), 0.02) << name;
        EXPECT_LT(clip->duration(), 10.0) << name;
        float peak = 0;
        for (float s : clip->samples) {
            // This has to come before the peak: std::max would pass over a NaN sample, and the
            // limits below would not notice it.
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::abs(s));
        }
        // Samples beyond 1 would be cut off on playback and distort; the lower bound catches a
        // clip that is silent or nearly so.
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GT(peak, 0.3f) << name << " is audible";
    }
}

TEST(ClipSynthesizer, StartUpMakesNoClipAndEachIsAsLongAsAnnounced) {
    for (int rate : {44100, 22050, 48000}) {
        ClipLibrary library;
        ClipSynthesizer(rate).fill(library);
        for (const std::string& name : library.names()) {
            auto clip = library.clip(name);
            EXPECT_FALSE(clip->isMade()) << name;
            // The length is taken before the clip is made, so it is the announced figure that is
            // compared with the real one.
            const size_t announced = clip->frames();
            ASSERT_NO_THROW(clip->made()) << name << " at " << rate;
            EXPECT_EQ(clip->made()->frames(), announced) << name << " at " << rate;
        }
    }
}

TEST(ClipSynthesizer, ShortSoundsAreShortAndTheLoopsCloseWithoutAJump) {
    const ClipSynthesizer synth(44100);
    EXPECT_LT(synth.click().duration(), 0.1);
    EXPECT_NEAR(synth.engineDrone().duration(), 1.0, 1e-9);
    EXPECT_NEAR(synth.menuMusic().duration(), 8.0, 1e-9);
    // A loop plays its first sample straight after its last, so a big difference between them
    // would be heard as a click. The largest step inside the clip is the measure: if neighbours
    // differ by up to 0.05, the seam may too.
    for (const AudioClip& loop : {synth.engineDrone(), synth.menuMusic()}) {
        // The step from the last sample back to the first is no bigger than steps inside it.
        float largestStep = 0;
        for (size_t i = 1; i < loop.samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(loop.samples[i] - loop.samples[i - 1]));
        EXPECT_LE(std::abs(loop.samples.front() - loop.samples.back()), largestStep) << loop.name;
    }
}

TEST(ClipSynthesizer, TheSameClipsEveryTime) {
    // The samples must be equal bit for bit, so the synthesis cannot depend on an unseeded random
    // source or on the time.
    EXPECT_EQ(ClipSynthesizer(22050).click().samples, ClipSynthesizer(22050).click().samples);
    EXPECT_EQ(ClipSynthesizer(22050).raceStart().sampleRate, 22050);
}

}  // namespace
}  // namespace wl
