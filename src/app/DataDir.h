#pragma once

#include <filesystem>

namespace wl {

// $XDG_DATA_HOME/wakeline, else ~/.local/share/wakeline: the profile store, the log file and
// downloaded caches live here.
std::filesystem::path defaultDataDir();

}  // namespace wl
