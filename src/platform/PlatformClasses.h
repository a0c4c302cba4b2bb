#pragma once

namespace wl {

// Registers every component class of the platform layer with the global registry (once).
void registerPlatformClasses();

}  // namespace wl
