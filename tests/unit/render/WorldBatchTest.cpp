#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render/WorldBatch.h"

namespace wl {
namespace {

// A unit square in the xz plane facing up, its second triangle in the accent paint.
MeshData square() {
    MeshData data;
    data.triangle({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, 0);
    data.triangle({0, 0, 0}, {1, 0, 1}, {1, 0, 0}, 1);
    return data;
}

TEST(WorldBatchTest, IndexingSharesCornersOfTheSamePaintOnly) {
    const IndexedMesh mesh = square().indexed();
    // The diagonal's corners are shared within a paint, not across the two.
    EXPECT_EQ(mesh.corners.size(), 6u);
    MeshData oneColour = square();
    for (MeshVertex& v : oneColour.vertices) v.paint = 0;
    const IndexedMesh shared = oneColour.indexed();
    EXPECT_EQ(shared.corners.size(), 4u);
    ASSERT_EQ(shared.indices.size(), 6u);
    EXPECT_EQ(shared.indices[0], shared.indices[3]);
    EXPECT_EQ(shared.indices[2], shared.indices[4]);
}

TEST(WorldBatchTest, ShapesArePlacedTurnedAndPaintedOneAfterAnother) {
    const IndexedMesh mesh = square().indexed();
    const Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    WorldBatch batch;
    batch.add(mesh, glm::mat4(1), red, white);
    // The second copy moved by (10, 2, 0) and tipped onto its side (up becomes -x).
    const glm::mat4 tipped = glm::rotate(glm::translate(glm::mat4(1), {10, 2, 0}),
                                         glm::radians(90.0f), glm::vec3(0, 0, 1));
    batch.add(mesh, tipped, white, red);
    constexpr int n = WorldBatch::kFloatsPerCorner;
    ASSERT_EQ(batch.corners().size(), 2 * mesh.corners.size() * n);
    ASSERT_EQ(batch.triangles(), 4u);
    // The second copy's indices point past the first copy's corners.
    for (size_t i = 0; i < mesh.indices.size(); ++i)
        EXPECT_EQ(batch.indices()[mesh.indices.size() + i], mesh.indices[i] + mesh.corners.size());

    const float* second = batch.corners().data() + mesh.corners.size() * n;
    for (size_t c = 0; c < mesh.corners.size(); ++c) {
        const float* corner = second + c * n;
        const MeshVertex& v = mesh.corners[c];
        const glm::vec3 expected(tipped * glm::vec4(v.position, 1));
        EXPECT_NEAR(corner[0], expected.x, 1e-5);
        EXPECT_NEAR(corner[1], expected.y, 1e-5);
        EXPECT_NEAR(corner[2], expected.z, 1e-5);
        EXPECT_NEAR(corner[3], -1, 1e-5);  // the normal turned with it
        EXPECT_NEAR(corner[4], 0, 1e-5);
        // Paint 0 takes the second copy's colour (white), paint 1 its accent (red).
        EXPECT_FLOAT_EQ(corner[7], v.paint < 0.5f ? 1.0f : 0.0f);
    }
    batch.clear();
    EXPECT_TRUE(batch.empty());
    EXPECT_TRUE(batch.corners().empty());
}

}  // namespace
}  // namespace wl
