#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/object/GameObject.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

constexpr int kRate = 1000;

// A clip of FRAMES frames of 0.5 that counts how often it is made.
LazyClip::Maker counted(std::atomic<int>& makes, size_t frames) {
    return [&makes, frames] {
        ++makes;
        return AudioClip{"lazy", kRate, std::vector<float>(frames, 0.5f)};
    };
}

// A device that plays samples: it renders what real time asks for into a buffer.
class RenderingDevice : public AudioDevice {
public:
    void pump(AudioMixer& mixer, double realSeconds) override {
        std::vector<float> out(size_t(realSeconds * mixer.sampleRate()) * AudioMixer::kChannels);
        mixer.render(out.data(), out.size() / AudioMixer::kChannels);
        last = out.empty() ? 0 : out.front();
    }
    std::string describe() const override { return "rendering"; }
    float last = 0;
};

TEST(LazyClip, ASilentDevicePlaysAClipToItsEndWithoutMakingIt) {
    std::atomic<int> makes = 0;
    AudioSystem audio(kRate);
    audio.clips().addLazy("lazy", kRate, 500, counted(makes, 500));
    const VoiceId voice = audio.mixer().play(audio.clipToPlay("lazy"), {});
    audio.frame(0.25, 1);
    EXPECT_TRUE(audio.mixer().isPlaying(voice));
    EXPECT_NEAR(audio.mixer().position(voice), 0.25, 1e-9);
    audio.frame(0.25, 1);
    EXPECT_FALSE(audio.mixer().isPlaying(voice)) << "half a second long, known unmade";
    EXPECT_EQ(makes, 0);
}

TEST(LazyClip, ADeviceThatPlaysSamplesHasEveryClipMadeOnce) {
    std::atomic<int> makes = 0;
    AudioSystem audio(kRate);
    audio.clips().addLazy("a", kRate, 500, counted(makes, 500));
    audio.clips().addLazy("b", kRate, 200, counted(makes, 200));
    auto device = std::make_unique<RenderingDevice>();
    RenderingDevice& rendering = *device;
    audio.setDevice(std::move(device));  // starts making them in the background
    const VoiceId voice = audio.mixer().play(audio.clipToPlay("a"), {});
    EXPECT_TRUE(audio.clips().clip("a")->isMade()) << "played, it was made or awaited";
    audio.frame(0.1, 1);
    EXPECT_FLOAT_EQ(rendering.last, 0.5f);
    EXPECT_TRUE(audio.mixer().isPlaying(voice));
    ASSERT_TRUE(audio.clips().find("b"));
    EXPECT_EQ(makes, 2);
}

TEST(LazyClip, AClipMadeAtAnotherLengthThanAnnouncedIsRefusedWhereItIsPlayed) {
    std::atomic<int> makes = 0;
    AudioSystem audio(kRate);
    test::EngineFixture fixture;  // goes first: its sources stop their voices as they go
    audio.clips().addLazy("short", kRate, 500, counted(makes, 499));
    EXPECT_THROW(audio.clips().clip("short")->made(), std::logic_error);

    // A voice started on the silent device and then mixed stays silent and ends.
    const VoiceId voice = audio.mixer().play(audio.clipToPlay("short"), {});
    std::vector<float> out(20 * AudioMixer::kChannels, 1);
    audio.mixer().render(out.data(), 20);
    EXPECT_EQ(out, std::vector<float>(out.size(), 0.0f));
    EXPECT_FALSE(audio.mixer().isPlaying(voice));

    // A source on a device that plays samples reports it on its object.
    audio.setDevice(std::make_unique<RenderingDevice>());
    fixture.engine->provide(&audio);
    fixture.engine->scenes().loadNow("Empty");
    auto& source = fixture.engine->find("Holder")->addComponent<AudioSource>();
    source.clip = "short";
    fixture.engine->guarded(&source, "Play", [&] { source.Play(); });
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NE(fixture.log.recordText().find("clip 'short' was announced as 500 frames"),
              std::string::npos)
        << fixture.log.recordText();
}

}  // namespace
}  // namespace wl
