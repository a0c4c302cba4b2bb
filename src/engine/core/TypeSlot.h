#pragma once

#include <cstddef>

namespace wl {

// A small number for each type that asks for one, the same for the whole run: lookups by type
// (the engine's single instances and services) index a vector with it instead of hashing the
// type's name, which a frame would otherwise do dozens of times.
class TypeSlot {
public:
    template <class T>
    static std::size_t of() {
        static const std::size_t slot = next();
        return slot;
    }

private:
    static std::size_t next();
};

}  // namespace wl
