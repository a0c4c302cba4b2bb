#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "render/MeshData.h"

namespace wl {

// The shapes of a frame in world space, one after another in one vertex list and one index
// list, so that they are drawn in a single call. A software renderer pays several microseconds
// for every draw and every instance of one, which for a course of small buoys and props came to
// more than all their triangles cost; moving a few thousand corners here costs far less.
class WorldBatch {
public:
    // A corner: world position (3), world normal (3), colour (4).
    static constexpr int kFloatsPerCorner = 10;

    void clear();
    // MESH placed by WORLD; its paint slot 0 takes PAINT, 1 ACCENT.
    void add(const IndexedMesh& mesh, const glm::mat4& world, const Color& paint,
             const Color& accent);

    const std::vector<float>& corners() const { return corners_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }
    size_t triangles() const { return indices_.size() / 3; }

private:
    std::vector<float> corners_;
    std::vector<uint32_t> indices_;
};

}  // namespace wl
