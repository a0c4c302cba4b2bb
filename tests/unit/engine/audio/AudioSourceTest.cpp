/*
 * Drives AudioSource components inside a running engine and checks the sound through the sources,
 * the mixer and the log. The fixture registers two clips, provides the audio system to the engine
 * and loads a scene whose Holder object carries the sources. Each simulated frame steps the engine
 * first and the audio second, so a field changed by a test reaches its voice before that frame's
 * sound time passes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

constexpr int kRate = 1200;  // 20 output frames per 1/60 s frame

struct AudioSourceTest : ::testing::Test {
    AudioSourceTest() {
        // At 1200 Hz, "half" has 600 frames and lasts 0.5 s, and "drone" has 1200 and lasts 1 s.
        audio.clips().add(AudioClip{"half", kRate, std::vector<float>(kRate / 2, 0.5f)});
        audio.clips().add(AudioClip{"drone", kRate, std::vector<float>(kRate, 0.25f)});
        fixture.engine->provide(&audio);
        fixture.engine->scenes().loadNow("Empty");
        holder = fixture.engine->find("Holder");
    }

    // One frame as the app runs it: the world, then the audio frame hook.
    void run(double seconds) {
        // The small addition keeps a product that lands just under a whole number from losing a
        // frame in the cast: 0.05 s must give 3 frames, not 2.
        const int frames = static_cast<int>(seconds * 60 + 1e-9);
        for (int i = 0; i < frames; ++i) {
            fixture.engine->step(1.0 / 60);
            audio.frame(1.0 / 60, 1.0f);
        }
    }

    // Mixing moves the voices on too, so the frames asked for here count as playing time on top of
    // those from run.
    std::vector<float> mixed(size_t frames) {
        std::vector<float> out(frames * AudioMixer::kChannels);
        audio.mixer().render(out.data(), frames);
        return out;
    }

    AudioSource& source(const std::string& clip) {
        auto& s = holder->addComponent<AudioSource>();
        s.clip = clip;
        return s;
    }

    // Members are destroyed in reverse order, so this must stay declared before the fixture.
    AudioSystem audio{kRate};  // outlives the engine, as in the app
    test::EngineFixture fixture;
    GameObject* holder = nullptr;
};

TEST_F(AudioSourceTest, IsPlayingUntilANonLoopingClipEnds) {
    AudioSource& s = source("half");
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    // 27 frames of 20 samples reach 540 of the 600 in the clip. The 3 frames run later bring the
    // last 60.
    run(0.45);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.45, 1e-3);
    run(0.05);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopGoesOnAndStopEndsIt) {
    AudioSource& s = source("half");
    s.loop = true;
    s.Play();
    run(2);
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, FieldChangesReachThePlayingSoundEachFrame) {
    AudioSource& s = source("drone");
    s.loop = true;
    s.Play();
    run(1.0 / 60);
    EXPECT_FLOAT_EQ(mixed(1)[0], 0.25f);
    s.volume = 0.5f;
    run(1.0 / 60);
    // A glide ends with its buffer, so in a buffer of one frame the first sample already has the
    // new volume: 0.25 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(mixed(1)[0], 0.125f);
    s.mute = true;
    run(1.0 / 60);
    EXPECT_FLOAT_EQ(mixed(1)[0], 0.0f);
    EXPECT_TRUE(s.isPlaying()) << "a muted source goes on playing";
    s.mute = false;
    s.loop = false;
    s.pitch = 2;
    run(0.5);
    EXPECT_FALSE(s.isPlaying()) << "at pitch 2 the rest of the one-second clip takes under 0.5 s";
}

TEST_F(AudioSourceTest, PlayStartsOverAndANewClipStopsTheOldOne) {
    AudioSource& s = source("half");
    s.Play();
    run(0.4);
    s.Play();
    // The two runs make 0.8 s, more than the 0.5 s clip, so the source can only still be playing
    // if the second Play went back to the start.
    run(0.4);
    EXPECT_TRUE(s.isPlaying()) << "Play starts the clip from its beginning";
    s.clip = "drone";
    run(1.0 / 60);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, AnUnknownClipIsAnErrorLineAndAnEmptyOneIsNothing) {
    AudioSource& s = source("nope");
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_NE(fixture.log.recordText().find("AudioSource.Play: no clip named 'nope'"),
              std::string::npos);
    // Clearing keeps the report about 'nope' out of the error count checked below.
    fixture.log.clearRecord();
    s.clip = "";
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(fixture.log.errorCount(), 0u);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakePlaysOnEachEnable) {
    AudioSource& s = source("drone");
    s.loop = true;
    s.playOnAwake = true;
    // playOnAwake was set after the component was added, so the object goes off and on to give the
    // source an enable that sees the flag.
    holder->setActive(false);
    holder->setActive(true);
    EXPECT_TRUE(s.isPlaying());
    holder->setActive(false);
    EXPECT_FALSE(s.isPlaying());
    holder->setActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipWithoutReplacingIt) {
    AudioSource& s = source("drone");
    s.loop = true;
    s.Play();
    s.PlayOneShot("half");
    EXPECT_EQ(audio.mixer().voiceCount(), 2u);
    // The one-shot lasts 0.5 s and ends here, which leaves the looping voice alone.
    run(0.5);
    EXPECT_EQ(audio.mixer().voiceCount(), 1u);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.clip, "drone");
}

TEST_F(AudioSourceTest, DestroyingTheSceneStopsItsSounds) {
    AudioSource& s = source("drone");
    s.loop = true;
    s.Play();
    fixture.engine->scenes().loadNow("Empty");
    // The load destroyed the holder and its source, so from here on only the mixer may be asked,
    // not s.
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, WithoutTheAudioServiceNothingPlays) {
    // This second engine is never given an audio system, unlike the one in the fixture.
    test::EngineFixture bare;
    bare.engine->scenes().loadNow("Empty");
    auto& s = bare.engine->find("Holder")->addComponent<AudioSource>();
    s.clip = "half";
    s.Play();
    EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace wl
