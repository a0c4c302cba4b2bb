#pragma once

namespace wl {

class GameApp;

// Provides the device services (HTTP, URL opening, ...) to the engine, hooks those that poll
// once a frame, and adds their console values.
void installPlatformServices(GameApp& app);

// Puts sound on the sound card (windowed runs); without one, says so in one info line and
// stays on the silent device.
void openAudioDevice(GameApp& app);

}  // namespace wl
