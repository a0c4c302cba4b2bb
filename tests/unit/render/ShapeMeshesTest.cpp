#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "render/ShapeMeshes.h"

namespace wl {
namespace {

using Detail = ShapeMeshes::Detail;

const char* const kShapes[] = {"box",  "cylinder", "sphere", "hull", "buoy",
                               "gate", "pier",     "rock",   "tree", "house"};

// Whether the ray from ORIGIN along DIRECTION crosses the triangle A, B, C ahead of ORIGIN.
bool crosses(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 ab = b - a, ac = c - a, p = glm::cross(direction, ac);
    const float det = glm::dot(ab, p);
    if (std::abs(det) < 1e-9f) return false;
    const glm::vec3 t = origin - a;
    const float u = glm::dot(t, p) / det;
    const glm::vec3 q = glm::cross(t, ab);
    const float v = glm::dot(direction, q) / det;
    return u >= 0 && v >= 0 && u + v <= 1 && glm::dot(ac, q) / det > 1e-5f;
}

// Faces wound to point into their solid: a ray leaving such a face along its normal crosses the
// rest of the surface an odd number of times (an outward one an even number). Only meaningful
// for a single solid, not for parts standing inside one another.
int inwardFaces(const MeshData& mesh) {
    const auto& v = mesh.vertices;
    int inward = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec3 normal = glm::normalize(
            glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position));
        // Off the exact centre, so that the ray does not run along another face's edge.
        const glm::vec3 start = v[i].position * 0.31f + v[i + 1].position * 0.33f +
                                v[i + 2].position * 0.36f + normal * 1e-4f;
        int hits = 0;
        for (size_t j = 0; j + 2 < v.size(); j += 3)
            hits += j != i &&
                    crosses(start, normal, v[j].position, v[j + 1].position, v[j + 2].position);
        inward += hits % 2;
    }
    return inward;
}

// The renderer drops faces turned away from the camera, so every face must face out of its
// solid, or the far side would show through a hole.
TEST(ShapeMeshesTest, EverySolidIsWoundToFaceOutwards) {
    for (Detail detail : {Detail::Full, Detail::Low, Detail::Tiny}) {
        const std::string level = " (detail " + std::to_string(int(detail)) + ")";
        for (const char* shape : {"box", "cylinder", "sphere", "rock"})
            EXPECT_EQ(inwardFaces(ShapeMeshes::build(shape, {4, 3, 5}, detail)), 0)
                << shape << level;
        EXPECT_EQ(inwardFaces(ShapeMeshes::hullShell({2.4f, 1, 7}, detail)), 0) << level;
    }
    for (bool bottomCap : {false, true}) {
        for (float topRadius : {0.0f, 0.6f, 1.2f}) {
            MeshData part;
            part.frustum({0, 0, 0}, 1, topRadius, 2, 9, 0, bottomCap);
            EXPECT_EQ(inwardFaces(part), 0) << "frustum to " << topRadius << " cap " << bottomCap;
        }
    }
}

TEST(ShapeMeshesTest, LessDetailKeepsTheOutlineWithFewerVertices) {
    for (const char* shape : kShapes) {
        const MeshData full = ShapeMeshes::build(shape, {4, 3, 5});
        size_t finer = full.vertices.size();
        for (Detail detail : {Detail::Low, Detail::Tiny}) {
            const MeshData less = ShapeMeshes::build(shape, {4, 3, 5}, detail);
            EXPECT_LE(less.vertices.size(), finer) << shape;
            finer = less.vertices.size();
            // Within a sixth of the size on every side (fewer sides cut a round part's width).
            const glm::vec3 slack = (full.boundsMax() - full.boundsMin()) / 6.0f;
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(less.boundsMin()[axis], full.boundsMin()[axis], slack[axis]) << shape;
                EXPECT_NEAR(less.boundsMax()[axis], full.boundsMax()[axis], slack[axis]) << shape;
            }
        }
    }
    const size_t buoy = ShapeMeshes::build("buoy", {1, 1, 1}).vertices.size();
    EXPECT_LT(ShapeMeshes::build("buoy", {1, 1, 1}, Detail::Low).vertices.size() * 3, buoy * 2);
    EXPECT_LT(ShapeMeshes::build("buoy", {1, 1, 1}, Detail::Tiny).vertices.size() * 2, buoy);
}

}  // namespace
}  // namespace wl
