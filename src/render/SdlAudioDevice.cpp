#include "render/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioMixer.h"

namespace wl {

namespace {
constexpr double kMinLead = 0.04;  // seconds of sound queued ahead of the speaker
constexpr double kMaxLead = 0.15;
// Whether any sound output can exist here: a sound card, a sound server's socket, or a driver or
// server named in the environment. Without one, trying would only make the sound libraries
// print a screenful of errors (ALSA does, to stderr) before failing.
bool soundOutputMayExist() {
#ifdef __EMSCRIPTEN__
    // A browser always has Web Audio; SDL starts it on the first touch or key, as browsers ask.
    return true;
#endif
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    std::error_code ignored;
    if (std::filesystem::exists("/dev/snd", ignored)) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path dir(runtime);
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(dir / socket, ignored)) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(int sampleRate, std::string& error) {
    if (!soundOutputMayExist()) {
        error = "no sound card or sound server found";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio driver (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = 512;
    want.callback = nullptr;  // queued from the main thread
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        error = std::string("no audio device (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    device->device_ = id;
    device->rate_ = sampleRate;
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driver_ = driver ? driver : "unknown";
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::pump(AudioMixer& mixer, double realSeconds) {
    const size_t bytesPerFrame = sizeof(float) * AudioMixer::kChannels;
    const size_t queued = SDL_GetQueuedAudioSize(device_) / bytesPerFrame;
    const double lead = std::clamp(3 * realSeconds, kMinLead, kMaxLead);
    const size_t wanted = static_cast<size_t>(lead * rate_);
    if (queued >= wanted) return;
    const size_t frames = wanted - queued;
    buffer_.resize(frames * AudioMixer::kChannels);
    mixer.render(buffer_.data(), frames);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(frames * bytesPerFrame));
}

std::string SdlAudioDevice::describe() const {
    return "SDL audio (" + driver_ + ", " + std::to_string(rate_) + " Hz stereo)";
}

}  // namespace wl
