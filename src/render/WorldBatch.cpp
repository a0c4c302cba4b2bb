/*
 * Appends each mesh to one shared pair of corner and index lists, moving positions and normals
 * into world space and shifting the mesh's indices past the corners already there. A mesh without
 * indices adds corners but leaves the batch empty.
 */
#include "render/WorldBatch.h"

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <iterator>

namespace wl {

void WorldBatch::clear() {
    corners_.clear();
    indices_.clear();
}

void WorldBatch::add(const IndexedMesh& mesh, const glm::mat4& world, const Color& paint,
                     const Color& accent) {
    // Must be read before the resize. After a first mesh of 4 corners the list holds 40 floats, so
    // this is 4 and the next mesh's index 2 becomes 6.
    const auto first = uint32_t(corners_.size() / kFloatsPerCorner);
    corners_.resize(corners_.size() + mesh.corners.size() * kFloatsPerCorner);
    float* out = corners_.data() + size_t(first) * kFloatsPerCorner;
    // Normals turn with the shape; the lighting normalises them.
    const glm::mat3 turn(world);
    for (const MeshVertex& v : mesh.corners) {
        const glm::vec3 p(world * glm::vec4(v.position, 1));
        const glm::vec3 n = turn * v.normal;
        const Color& c = v.paint < 0.5f ? paint : accent;
        const float corner[kFloatsPerCorner] = {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a};
        out = std::copy(std::begin(corner), std::end(corner), out);
    }
    const size_t at = indices_.size();
    indices_.resize(at + mesh.indices.size());
    std::transform(mesh.indices.begin(), mesh.indices.end(), indices_.begin() + ptrdiff_t(at),
                   [first](uint32_t index) { return first + index; });
}

}  // namespace wl
