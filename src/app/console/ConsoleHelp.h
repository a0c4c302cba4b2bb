#pragma once

#include <string>

namespace wl {

// The console's commands and values, as --help lists them.
std::string consoleHelp();

}  // namespace wl
