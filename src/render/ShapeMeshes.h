#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "render/MeshData.h"

namespace wl {

// The solids a MeshShape names, built for a SIZE (x across, y up, z along). Each fits the box
// from (-x/2, 0, -z/2) to (x/2, y, z/2): it stands on its object's origin.
class ShapeMeshes {
public:
    // Low detail is for a shape far away, a few pixels on the screen: about half the sides and
    // sections, the same outline; tiny, about a quarter (at least four sides), for a shape a
    // handful of pixels across. On a software renderer every vertex costs.
    enum class Detail { Full, Low, Tiny };

    // Throws std::invalid_argument for an unknown shape.
    static MeshData build(const std::string& shape, glm::vec3 size, Detail detail = Detail::Full);

    // A planing hull: flat transom at -z, a V bottom, the sides drawn in to a sharp bow at +z,
    // an accent deck and a low windscreen.
    static MeshData hull(glm::vec3 size, Detail detail = Detail::Full);
    // The hull without what stands on its deck.
    static MeshData hullShell(glm::vec3 size, Detail detail = Detail::Full);
    static MeshData buoy(glm::vec3 size, Detail detail = Detail::Full);
    static MeshData gate(glm::vec3 size, Detail detail = Detail::Full);
    static MeshData pier(glm::vec3 size, Detail detail = Detail::Full);
    static MeshData tree(glm::vec3 size, Detail detail = Detail::Full);
    static MeshData house(glm::vec3 size);
};

}  // namespace wl
