/*
 * Collects describe functions on a shared list as registrars are constructed, then runs them in
 * list order against a registry.
 */
#include "engine/registry/ClassRegistrar.h"

#include <mutex>

#include "engine/registry/Registry.h"

namespace wl {

ClassRegistrar::ClassRegistrar(Describe describe) {
    describers().push_back(describe);
}

std::vector<ClassRegistrar::Describe>& ClassRegistrar::describers() {
    static std::vector<Describe> all;
    return all;
}

void ClassRegistrar::describeAll(Registry& registry) {
    for (Describe describe : describers()) describe(registry);
}

size_t ClassRegistrar::count() {
    return describers().size();
}

void registerClasses() {
    static std::once_flag once;
    // If a describe function throws, the flag stays unset and the next call starts again.
    std::call_once(once, [] { ClassRegistrar::describeAll(Registry::global()); });
}

}  // namespace wl
