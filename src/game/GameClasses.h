#pragma once

namespace wl {

// Registers every component class of the game with the global registry (once).
void registerGameClasses();

}  // namespace wl
