#pragma once

#include <memory>
#include <string>
#include <vector>

namespace wl {

class GameObject;

// A loaded scene: its name and its root objects.
struct Scene {
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;

    Scene();
    ~Scene();
    Scene(Scene&&) noexcept;
    Scene& operator=(Scene&&) noexcept;
};

}  // namespace wl
