/*
 * Builds the path of the game's data folder from the engine's settings.
 */
#include "game/menu/GameDataFolder.h"

#include "engine/runtime/Engine.h"

namespace wl {

std::filesystem::path gameDataFolder(const Engine& engine) {
    return std::filesystem::path(engine.settings().getString("app.asset_dir", "assets")) / "data";
}

}  // namespace wl
