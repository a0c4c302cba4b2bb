#pragma once

namespace wl {

// Registers every component class that registers itself (WL_REGISTER_CLASS) with the global
// registry (once): those of every layer linked in.
void registerEngineClasses();

}  // namespace wl
