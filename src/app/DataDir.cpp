/*
 * Builds the default data path from the environment without creating it; a variable set to an
 * empty string counts as unset.
 */
#include "app/DataDir.h"

#include <cstdlib>

namespace wl {

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "wakeline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "wakeline";
    return std::filesystem::current_path() / "wakeline-data";
}

}  // namespace wl
