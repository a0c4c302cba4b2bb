#pragma once

namespace wl {

// Registers every component class of the engine with the global registry (once).
void registerEngineClasses();

}  // namespace wl
