#include "game/GameClasses.h"

#include <mutex>

#include "engine/registry/Registry.h"

namespace wl {

void registerGameClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        [[maybe_unused]] Registry& registry = Registry::global();
    });
}

}  // namespace wl
