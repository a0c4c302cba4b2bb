#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/object/Component.h"

namespace wl {

class Registry;

// A solid built in code and drawn at its object: a boat hull, a buoy, the finish gate, a pier
// or a shore prop. size gives its extent (x across, y up, z along, before the object's scale);
// color is its paint and accentColor the second paint (a hull's stripe and deck, a buoy's band,
// a gate's banner, a tree's crown).
class MeshShape : public Component {
public:
    std::string shape = "box";
    Color color{0.8f, 0.8f, 0.8f, 1};
    Color accentColor{1, 1, 1, 1};
    glm::vec3 size{1, 1, 1};

    static void describe(Registry& registry);
    static const std::vector<std::string>& shapeNames();
};

}  // namespace wl
