#pragma once

namespace wl {

class GameApp;

// Provides the device services (HTTP, URL opening, ...) to the engine, hooks those that poll
// once a frame, and adds their console values.
void installPlatformServices(GameApp& app);

}  // namespace wl
