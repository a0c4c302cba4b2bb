#pragma once

namespace wl {

class GameApp;

// The game-services client with its own store (services.db in the data dir) and the game's
// wrapper over it, provided as the game's GameServices; the analytics service writing
// analytics.jsonl in the data dir. Both add their console commands and values.
void installPlayServices(GameApp& app);
void installAnalytics(GameApp& app);

}  // namespace wl
