#include "engine/runtime/EngineClasses.h"

#include "engine/registry/ClassRegistrar.h"

namespace wl {

// Every engine class registers itself from its own file (WL_REGISTER_CLASS).
void registerEngineClasses() {
    registerClasses();
}

}  // namespace wl
