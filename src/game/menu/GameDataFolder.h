#pragma once

#include <filesystem>
#include <string_view>

namespace wl {

class Engine;

// Where the game's data files are: the "data" folder of the assets (release setting
// "app.asset_dir", which the app sets; "assets" when unset).
std::filesystem::path gameDataFolder(const Engine& engine);

}  // namespace wl
