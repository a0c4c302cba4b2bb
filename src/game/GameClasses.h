#pragma once

namespace wl {

// Registers every self-registering class and the game classes still listed by hand with the
// global registry (once).
void registerGameClasses();

}  // namespace wl
