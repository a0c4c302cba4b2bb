#pragma once

#include <cstddef>
#include <vector>

namespace wl {

class Registry;

// Lets a class register itself from its own file. At the bottom of Foo.cpp, inside the
// namespace:
//   WL_REGISTER_CLASS(Foo);
// puts Foo::describe on a list while the program starts; registerClasses() describes every
// class on it. Adding a class is then adding its file pair. The layers are linked whole
// (CMakeLists.txt), so the linker keeps a file that nothing else refers to.
class ClassRegistrar {
public:
    using Describe = void (*)(Registry&);

    explicit ClassRegistrar(Describe describe);

    // Describes every class that registered itself; a class REGISTRY already has stays as it is.
    static void describeAll(Registry& registry);
    static size_t count();

private:
    // Built on first use, so that registrars of every file find it, whatever their order.
    static std::vector<Describe>& describers();
};

// Describes every class that registered itself to Registry::global(), once.
void registerClasses();

}  // namespace wl

#define WL_REGISTER_CLASS(C)                             \
    static const ::wl::ClassRegistrar wlRegistrarOf##C { \
        &C::describe                                     \
    }
