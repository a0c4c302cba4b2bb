#pragma once

namespace wl {

// Registers every self-registering class and the platform classes still listed by hand with the
// global registry (once).
void registerPlatformClasses();

}  // namespace wl
