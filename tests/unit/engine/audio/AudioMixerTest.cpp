/*
 * Most of these tests start voices on an AudioMixer with clips of one constant value, move time
 * on, and ask about each voice by its id. Time moves in two ways: advance only counts frames,
 * while render also writes the mixed samples. With flat clips the expected samples are plain
 * products of the volumes, and at the 1000 Hz rate one frame is one millisecond. The last tests
 * reach the mixer through a silent device and through the AudioSystem, and check how the clip
 * library stores clips by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"

namespace wl {
namespace {

constexpr int kRate = 1000;  // small numbers keep the arithmetic readable

std::shared_ptr<const AudioClip> constantClip(float value, size_t frames, int rate = kRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "constant";
    clip->sampleRate = rate;
    clip->samples.assign(frames, value);
    return clip;
}

// The buffer starts at -9, outside the range of samples, so one that the mixer leaves unwritten
// fails the comparison. Rendering also moves the voices on by the same number of frames.
std::vector<float> render(AudioMixer& mixer, size_t frames) {
    std::vector<float> out(frames * AudioMixer::kChannels, -9.0f);
    mixer.render(out.data(), frames);
    return out;
}

TEST(AudioMixer, AClipPlaysForItsLengthAndThenStops) {
    AudioMixer mixer(kRate);
    const VoiceId voice = mixer.play(constantClip(0.5f, 100), {});
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(mixer.isPlaying(voice));
    mixer.advance(99);
    EXPECT_TRUE(mixer.isPlaying(voice));
    EXPECT_NEAR(mixer.position(voice), 0.099, 1e-9);
    mixer.advance(1);
    EXPECT_FALSE(mixer.isPlaying(voice));
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(AudioMixer, ALoopingClipStartsOverAtItsEnd) {
    AudioMixer mixer(kRate);
    const VoiceId voice = mixer.play(constantClip(0.5f, 100), {1, 1, true});
    mixer.advance(250);
    EXPECT_TRUE(mixer.isPlaying(voice));
    // 250 frames are two full rounds of 100 and 50 frames of a third, so the position is 0.05 s.
    // The 50 frames after looping is turned off then reach the end of the clip.
    EXPECT_NEAR(mixer.position(voice), 0.05, 1e-9);
    mixer.update(voice, {1, 1, false});
    mixer.advance(50);
    EXPECT_FALSE(mixer.isPlaying(voice)) << "with looping off it ends at the next end of the clip";
}

TEST(AudioMixer, PitchIsPlaybackSpeed) {
    AudioMixer mixer(kRate);
    const VoiceId fast = mixer.play(constantClip(0.5f, 100), {1, 2, false});
    const VoiceId slow = mixer.play(constantClip(0.5f, 100), {1, 0.5f, false});
    // At pitch 2 these 50 frames use up all 100 clip frames; at pitch 0.5 they use 25. The slow
    // voice needs 200 output frames in all, so it still plays after 50 + 149 and ends with one
    // more.
    mixer.advance(50);
    EXPECT_FALSE(mixer.isPlaying(fast));
    EXPECT_TRUE(mixer.isPlaying(slow));
    mixer.advance(149);
    EXPECT_TRUE(mixer.isPlaying(slow));
    mixer.advance(1);
    EXPECT_FALSE(mixer.isPlaying(slow));
}

TEST(AudioMixer, ClipsAtAnotherSampleRateKeepTheirDuration) {
    AudioMixer mixer(kRate);
    // 50 frames at 500 Hz last 0.1 s, which is 100 frames of the mixer's own rate.
    const VoiceId voice = mixer.play(constantClip(0.5f, 50, kRate / 2), {});
    mixer.advance(99);
    EXPECT_TRUE(mixer.isPlaying(voice));
    mixer.advance(1);
    EXPECT_FALSE(mixer.isPlaying(voice));
}

TEST(AudioMixer, OutputIsTheClipScaledByVolumeAndMasterVolumeOnBothChannels) {
    AudioMixer mixer(kRate);
    mixer.setMasterVolume(0.5f);
    mixer.play(constantClip(0.5f, 100), {0.5f, 1, false});
    const auto out = render(mixer, 10);
    // 0.5 from the clip, 0.5 from the voice and 0.5 from the master volume give 0.125. It holds
    // from the first sample, so a new voice starts at its volume without a glide.
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.125f);
}

TEST(AudioMixer, VolumeChangesGlideOverOneBufferAndVoicesAddUpToAClampedSum) {
    AudioMixer mixer(kRate);
    const VoiceId voice = mixer.play(constantClip(1.0f, 1000), {1, 1, false});
    render(mixer, 10);
    mixer.update(voice, {0, 1, false});
    const auto out = render(mixer, 10);
    EXPECT_GT(out[0], 0.5f) << "no jump at the start of the buffer";
    // Samples of the two channels alternate, so index 18 is the first channel of the tenth and
    // last frame.
    EXPECT_FLOAT_EQ(out[18], 0.0f) << "the new volume is reached at its end";
    EXPECT_TRUE(mixer.isPlaying(voice)) << "volume 0 goes on playing";

    mixer.update(voice, {1, 1, false});
    mixer.play(constantClip(1.0f, 1000), {1, 1, false});
    // This buffer takes the first voice from 0 back to 1. Only in the next one are both voices at
    // full volume throughout, where 1 + 1 is clamped to 1.
    render(mixer, 10);
    const auto loud = render(mixer, 10);
    EXPECT_FLOAT_EQ(loud[0], 1.0f);
}

TEST(AudioMixer, MasterVolumeZeroIsSilentButTimeGoesOn) {
    AudioMixer mixer(kRate);
    mixer.setMasterVolume(0);
    const VoiceId voice = mixer.play(constantClip(0.8f, 100), {});
    const auto out = render(mixer, 100);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.0f);
    EXPECT_FALSE(mixer.isPlaying(voice));
}

TEST(AudioMixer, NothingPlaysForAMissingOrEmptyClipAndStopEndsAVoice) {
    AudioMixer mixer(kRate);
    EXPECT_EQ(mixer.play(nullptr, {}), 0u);
    EXPECT_EQ(mixer.play(constantClip(0.5f, 0), {}), 0u);
    // 0 is what play returns when it starts nothing, so it must not pass for a playing voice.
    EXPECT_FALSE(mixer.isPlaying(0));
    const VoiceId voice = mixer.play(constantClip(0.5f, 100), {});
    mixer.stop(voice);
    EXPECT_FALSE(mixer.isPlaying(voice));
    const auto out = render(mixer, 4);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.0f);
}

TEST(AudioMixer, SettingsOutOfRangeAreClamped) {
    AudioMixer mixer(kRate);
    mixer.setMasterVolume(7);
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 1.0f);
    const VoiceId voice = mixer.play(constantClip(0.5f, 1000), {3, 100, false});
    // At the limit of 4, 250 output frames use up exactly the 1000 frames of the clip.
    mixer.advance(250);
    EXPECT_FALSE(mixer.isPlaying(voice)) << "pitch is at most 4";
    const VoiceId paused = mixer.play(constantClip(0.5f, 10), {1, -1, false});
    mixer.advance(1000);
    EXPECT_TRUE(mixer.isPlaying(paused)) << "a pitch below 0 stands still at 0";
}

TEST(SilentAudioDevice, AdvancesTheVoicesInStepWithRealTime) {
    AudioMixer mixer(44100);
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 44100;
    clip->samples.assign(44100, 0.1f);  // one second
    const VoiceId voice = mixer.play(clip, {});
    SilentAudioDevice device;
    // One pump is 44100 / 60 = 735 frames. A device that lost even one frame to rounding along the
    // way would leave the voice playing after the sixtieth pump.
    for (int i = 0; i < 59; ++i) device.pump(mixer, 1.0 / 60);
    EXPECT_TRUE(mixer.isPlaying(voice));
    device.pump(mixer, 1.0 / 60);
    EXPECT_FALSE(mixer.isPlaying(voice)) << "sixty frames of 1/60 s are one second exactly";
}

TEST(AudioSystem, TakesTheMasterVolumeEachFrameAndStartsSilent) {
    AudioSystem audio(kRate);
    EXPECT_EQ(audio.device().describe(), "silent");
    // 500 samples at 1000 Hz last half a second, so the second frame of 0.25 s ends the voice.
    audio.clips().add(AudioClip{"beep", kRate, std::vector<float>(kRate / 2, 0.3f)});
    const VoiceId voice = audio.mixer().play(audio.clips().find("beep"), {});
    audio.frame(0.25, 0.4f);
    EXPECT_FLOAT_EQ(audio.mixer().masterVolume(), 0.4f);
    EXPECT_TRUE(audio.mixer().isPlaying(voice));
    audio.frame(0.25, 0.4f);
    EXPECT_FALSE(audio.mixer().isPlaying(voice));
}

TEST(ClipLibrary, FindsClipsByNameAndReplacesByName) {
    ClipLibrary library;
    library.add(AudioClip{"a", kRate, {0.1f}});
    library.add(AudioClip{"b", kRate, {0.2f}});
    library.add(AudioClip{"a", kRate, {0.3f, 0.3f}});
    EXPECT_EQ(library.size(), 2u);
    ASSERT_TRUE(library.find("a"));
    EXPECT_EQ(library.find("a")->frames(), 2u);
    EXPECT_EQ(library.find("c"), nullptr);
    EXPECT_EQ(library.names(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace wl
