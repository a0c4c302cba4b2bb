#include <gtest/gtest.h>

#include "render/ShapeMeshes.h"

namespace wl {
namespace {

using Detail = ShapeMeshes::Detail;

const char* const kShapes[] = {"box",  "cylinder", "sphere", "hull", "buoy",
                               "gate", "pier",     "rock",   "tree", "house"};

TEST(ShapeMeshesTest, LowDetailKeepsTheOutlineWithFewerVertices) {
    for (const char* shape : kShapes) {
        const MeshData full = ShapeMeshes::build(shape, {4, 3, 5});
        const MeshData low = ShapeMeshes::build(shape, {4, 3, 5}, Detail::Low);
        EXPECT_LE(low.vertices.size(), full.vertices.size()) << shape;
        // Within a sixth of the size on every side (fewer sides cut a round part's width).
        const glm::vec3 slack = (full.boundsMax() - full.boundsMin()) / 6.0f;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(low.boundsMin()[axis], full.boundsMin()[axis], slack[axis]) << shape;
            EXPECT_NEAR(low.boundsMax()[axis], full.boundsMax()[axis], slack[axis]) << shape;
        }
    }
    EXPECT_LT(ShapeMeshes::build("buoy", {1, 1, 1}, Detail::Low).vertices.size() * 3,
              ShapeMeshes::build("buoy", {1, 1, 1}).vertices.size() * 2);
}

}  // namespace
}  // namespace wl
