/*
 * Turns a shape's name, size and detail into a list of triangles, each solid given one of two
 * paint numbers. build() makes the box at its final size and the other simple solids at unit size,
 * stretching those afterwards; the remaining names go to functions that work in final dimensions
 * from the start. Nothing is kept between calls, and each call returns a fresh mesh. Order matters
 * for the boat: hullShell() turns its whole mesh inside out as its last step, so hull() may add
 * the deck parts only after it returns.
 */
#include "render/ShapeMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

namespace wl {

namespace {

// Paint numbers passed with each face. gate() computes them as i % 2, so they have to stay 0 and
// 1.
constexpr float kColor = 0;
constexpr float kAccent = 1;

// FULL sides or sections at full detail; fewer further down (about a half, then a quarter, at
// least MINIMUM), an even number so that a round part keeps its full width along both axes.
int count(int full, ShapeMeshes::Detail detail, int minimum = 4) {
    if (detail == ShapeMeshes::Detail::Full) return full;
    // 10 sides become 6 at Low (5, rounded up to even) and 4 at Tiny (2, raised to the minimum).
    // The minimum itself is not rounded, so the rock's 5 becomes 3.
    const int share = full / (detail == ShapeMeshes::Detail::Low ? 2 : 4);
    return std::max(minimum, share + share % 2);
}

}  // namespace

MeshData ShapeMeshes::build(const std::string& shape, glm::vec3 size, Detail detail) {
    // A zero or negative extent becomes a sliver, which keeps the division by size below finite.
    // The other functions don't clamp when called directly.
    size = glm::max(size, glm::vec3(1e-3f));
    MeshData mesh;
    if (shape == "box")
        mesh.box({0, size.y / 2, 0}, size, kColor);
    else if (shape == "cylinder")
        mesh.frustum({0, 0, 0}, 0.5f, 0.5f, 1, count(16, detail), kColor);
    else if (shape == "sphere")
        mesh.ellipsoid({0, 0.5f, 0}, glm::vec3(0.5f), count(8, detail), kColor);
    else if (shape == "rock")
        mesh.ellipsoid({0, 0.5f, 0}, glm::vec3(0.5f), count(5, detail, 3), kColor, 0.45f);
    else if (shape == "hull")
        return hull(size, detail);
    else if (shape == "buoy")
        return buoy(size, detail);
    else if (shape == "gate")
        return gate(size, detail);
    else if (shape == "pier")
        return pier(size, detail);
    else if (shape == "tree")
        return tree(size, detail);
    else if (shape == "house")
        return house(size);
    else
        throw std::invalid_argument("no shape '" + shape + "'");
    // The unit solids above are scaled to the size here.
    if (shape != "box")
        for (MeshVertex& v : mesh.vertices) {
            v.position *= size;
            // Normals are divided where positions are multiplied, which keeps them perpendicular
            // under uneven stretching: at size (2, 1, 1) a 45 degree slope gets flatter, and its
            // normal (0.71, 0.71, 0) tips upwards to about (0.45, 0.89, 0).
            v.normal = glm::normalize(v.normal / size);
        }
    return mesh;
}

MeshData ShapeMeshes::hull(glm::vec3 size, Detail detail) {
    MeshData mesh = hullShell(size, detail);
    const float w = size.x / 2, h = size.y, l = size.z;
    // Windscreen and seat block.
    mesh.box({0, h + 0.12f * h, -0.05f * l}, {w * 1.3f, 0.24f * h, 0.08f * l}, kColor);
    mesh.box({0, h + 0.1f * h, -0.25f * l}, {w * 1.1f, 0.2f * h, 0.18f * l}, kAccent);
    return mesh;
}

MeshData ShapeMeshes::hullShell(glm::vec3 size, Detail detail) {
    MeshData mesh;
    const float w = size.x / 2, h = size.y, l = size.z;
    // Cross-sections from the transom (t = 0) to the bow (t = 1): half-width, keel depth.
    const int kSections = count(8, detail);
    struct Section {
        float z, halfWidth, keel, chine;
    };
    // One more section than there are spans, since each span joins section i to i + 1.
    std::vector<Section> s(size_t(kSections + 1));
    for (int i = 0; i <= kSections; ++i) {
        // Full width up to t = 0.55, then a curve down to zero at the bow: t = 0.75 gives sqrt(1 -
        // 0.2 / 0.45), about 0.75 of it. The inner max keeps rounding at t = 1 from putting a
        // negative number under the root.
        const float t = float(i) / float(kSections);
        const float narrowing =
            t < 0.55f ? 1.0f : std::sqrt(std::max(0.0f, 1 - (t - 0.55f) / 0.45f));
        // The bottom rises towards the bow so the boat sits bow-up like a planing hull.
        const float rise = t < 0.6f ? 0.0f : (t - 0.6f) / 0.4f * 0.55f * h;
        // The chine stays 0.3 h above the keel. At the bow the keel has risen to 0.55 h and the
        // chine to 0.85 h, still below the deck at h.
        s[size_t(i)] = {-l / 2 + t * l, std::max(w * narrowing, 0.0f), rise, rise + 0.3f * h};
    }
    for (int i = 0; i < kSections; ++i) {
        const Section& a = s[size_t(i)];
        const Section& b = s[size_t(i + 1)];
        auto deck = [&](const Section& q, float side) {
            return glm::vec3(side * q.halfWidth, h, q.z);
        };
        auto chine = [&](const Section& q, float side) {
            return glm::vec3(side * q.halfWidth * 0.92f, q.chine, q.z);
        };
        auto keel = [&](const Section& q) { return glm::vec3(0, q.keel, q.z); };
        // Sides, stripe just below the deck line in the accent paint.
        for (float side : {-1.0f, 1.0f}) {
            // The stripe takes the top 30% of the side: at the stern, where the chine is at 0.3 h,
            // it starts at 0.79 h.
            const glm::vec3 stripeA = glm::mix(chine(a, side), deck(a, side), 0.7f);
            const glm::vec3 stripeB = glm::mix(chine(b, side), deck(b, side), 0.7f);
            // The two sides mirror each other, so one lists its corners in reverse; otherwise they
            // would face opposite ways, and the flip at the end could only put one of them right.
            if (side > 0) {
                mesh.quad(chine(a, side), chine(b, side), stripeB, stripeA, kColor);
                mesh.quad(stripeA, stripeB, deck(b, side), deck(a, side), kAccent);
                mesh.quad(keel(a), keel(b), chine(b, side), chine(a, side), kColor);
            } else {
                mesh.quad(stripeA, stripeB, chine(b, side), chine(a, side), kColor);
                mesh.quad(deck(a, side), deck(b, side), stripeB, stripeA, kAccent);
                mesh.quad(chine(a, side), chine(b, side), keel(b), keel(a), kColor);
            }
        }
        mesh.quad(deck(a, -1), deck(a, 1), deck(b, 1), deck(b, -1), kAccent);
    }
    // Transom.
    const Section& t = s[0];
    mesh.quad({t.halfWidth, h, t.z}, {-t.halfWidth, h, t.z}, {-t.halfWidth * 0.92f, t.chine, t.z},
              {t.halfWidth * 0.92f, t.chine, t.z}, kColor);
    mesh.quad({t.halfWidth * 0.92f, t.chine, t.z}, {-t.halfWidth * 0.92f, t.chine, t.z},
              {0, t.keel, t.z}, {0, t.keel, t.z}, kColor);
    mesh.triangle({t.halfWidth * 0.92f, t.chine, t.z}, {-t.halfWidth * 0.92f, t.chine, t.z},
                  {0, t.keel, t.z}, kColor);
    // The faces above are listed inside out: turned to face outwards like every other solid's.
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3)
        std::swap(mesh.vertices[i + 1], mesh.vertices[i + 2]);
    // Swapping corners changes only the winding; the stored normals have to be reversed as well to
    // agree with it.
    for (MeshVertex& v : mesh.vertices) v.normal = -v.normal;
    return mesh;
}

// Float, band and cone; the float's top is inside the band.
MeshData ShapeMeshes::buoy(glm::vec3 size, Detail detail) {
    MeshData mesh;
    // The heights 0.45, 0.15 and 0.4 add up to h. The band's radius, 0.86 r, is a little more than
    // the 0.85 r of the parts it meets, so it covers both joins.
    const float r = std::min(size.x, size.z) / 2, h = size.y;
    const int sides = count(12, detail);
    mesh.frustum({0, 0, 0}, r, r * 0.85f, h * 0.45f, sides, kColor, false, false);
    mesh.frustum({0, h * 0.45f, 0}, r * 0.86f, r * 0.86f, h * 0.15f, sides, kAccent, false);
    mesh.frustum({0, h * 0.6f, 0}, r * 0.85f, 0, h * 0.4f, sides, kColor, false);
    return mesh;
}

MeshData ShapeMeshes::gate(glm::vec3 size, Detail detail) {
    MeshData mesh;
    // Posts are at least a twentieth of the span thick: a gate 20 wide and 0.5 deep gets posts of
    // 1.
    const float w = size.x / 2, h = size.y, post = std::max(size.z, 0.05f * size.x);
    for (float side : {-1.0f, 1.0f})
        mesh.frustum({side * w, 0, 0}, post / 2, post / 2, h, count(10, detail), kColor, false);
    // Wide enough to reach the outer faces of the posts, which are centred on the ends of the
    // span. It covers 0.79 h to 0.97 h, and the strip below ends exactly at 0.79 h.
    mesh.box({0, h * 0.88f, 0}, {size.x + post, h * 0.18f, post * 0.6f}, kAccent);
    // Checkered finish strip under the banner.
    constexpr int kChecks = 12;
    for (int i = 0; i < kChecks; ++i) {
        const float x0 = -w + size.x * float(i) / kChecks;
        mesh.box({x0 + size.x / kChecks / 2, h * 0.76f, 0},
                 {size.x / kChecks, h * 0.06f, post * 0.5f}, float(i % 2));
    }
    return mesh;
}

MeshData ShapeMeshes::pier(glm::vec3 size, Detail detail) {
    MeshData mesh;
    const float deck = std::max(0.1f, size.y * 0.15f);
    mesh.box({0, size.y - deck / 2, 0}, {size.x, deck, size.z}, kColor);
    // At least two pairs, which also keeps posts - 1 from being zero below. A pier 12 long gets
    // four, at z = -6, -2, 2 and 6.
    const int posts = std::max(2, int(size.z / 3));
    for (int i = 0; i < posts; ++i) {
        const float z = -size.z / 2 + size.z * float(i) / float(posts - 1);
        for (float side : {-1.0f, 1.0f})
            mesh.frustum({side * (size.x / 2 - 0.15f), 0, z}, 0.15f, 0.15f, size.y,
                         count(8, detail), kAccent, false);
    }
    return mesh;
}

// Trunk and two layers of foliage; the tops of the trunk and of the lower layer are inside the
// layer above.
MeshData ShapeMeshes::tree(glm::vec3 size, Detail detail) {
    MeshData mesh;
    const float r = std::min(size.x, size.z) / 2, h = size.y;
    const int foliage = count(10, detail);
    // Each layer starts 0.1 h below the top of the one beneath. At 0.65 h, where the lower foliage
    // ends at 0.45 r, the upper is still about 0.58 r wide and hides it.
    mesh.frustum({0, 0, 0}, r * 0.15f, r * 0.1f, h * 0.35f, count(8, detail), kColor, false, false);
    mesh.frustum({0, h * 0.25f, 0}, r, r * 0.45f, h * 0.4f, foliage, kAccent, false, false);
    mesh.frustum({0, h * 0.55f, 0}, r * 0.75f, 0, h * 0.45f, foliage, kAccent, false);
    return mesh;
}

MeshData ShapeMeshes::house(glm::vec3 size) {
    MeshData mesh;
    const float wall = size.y * 0.6f, w = size.x / 2, l = size.z / 2;
    mesh.box({0, wall / 2, 0}, {size.x, wall, size.z}, kColor);
    const float top = size.y;
    // Roof and gable corners run counter-clockwise seen from outside, so no flip is needed here.
    mesh.quad({-w, wall, -l}, {-w, wall, l}, {0, top, l}, {0, top, -l}, kAccent);
    mesh.quad({w, wall, l}, {w, wall, -l}, {0, top, -l}, {0, top, l}, kAccent);
    mesh.triangle({-w, wall, -l}, {0, top, -l}, {w, wall, -l}, kColor);
    mesh.triangle({w, wall, l}, {0, top, l}, {-w, wall, l}, kColor);
    return mesh;
}

}  // namespace wl
