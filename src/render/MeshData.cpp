/*
 * Builds solids on the CPU as a flat list of triangles. The shape methods compute corner points
 * and pass them through quad() or directly to triangle(), which alone appends vertices and derives
 * the normal from the corner order. Corners must therefore run counter-clockwise seen from
 * outside. Shapes append, so several calls build one mesh, and indexed() condenses the result.
 */
#include "render/MeshData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <limits>
#include <map>

namespace wl {

IndexedMesh MeshData::indexed() const {
    IndexedMesh mesh;
    std::map<std::array<float, 7>, uint32_t> seen;
    for (const MeshVertex& v : vertices) {
        // Normal and paint are part of the key, so corners merge within a flat face but not across
        // an edge. A unit box at the origin goes from 36 vertices to 24 corners, still with 36
        // indices.
        const std::array<float, 7> key = {v.position.x, v.position.y, v.position.z, v.normal.x,
                                          v.normal.y,   v.normal.z,   v.paint};
        auto [slot, added] = seen.try_emplace(key, uint32_t(mesh.corners.size()));
        if (added) mesh.corners.push_back(v);
        mesh.indices.push_back(slot->second);
    }
    return mesh;
}

void MeshData::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, float paint) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    // Degenerate (a cone's tip, a pole): no area for its size, and a normal of rounding noise.
    const float longest = std::max({glm::length(b - a), glm::length(c - a), glm::length(c - b)});
    // The cross product's length grows with the square of the size, so the limit does too: a
    // longest edge of 2 gives 4e-6. With "<=", three equal points (0 against 0) also leave here,
    // before the division.
    if (length <= 1e-6f * longest * longest) return;
    n /= length;
    vertices.push_back({a, n, paint});
    vertices.push_back({b, n, paint});
    vertices.push_back({c, n, paint});
}

void MeshData::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float paint) {
    // Both triangles share the diagonal a-c. If two neighbouring corners coincide, one triangle is
    // dropped and the other remains, which is how cones and poles close.
    triangle(a, b, c, paint);
    triangle(a, c, d, paint);
}

void MeshData::box(glm::vec3 center, glm::vec3 size, float paint) {
    // The helper p takes signs, -1 or 1 per axis, and scales them by the half size.
    const glm::vec3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) {
        return center + glm::vec3(x * h.x, y * h.y, z * h.z);
    };
    quad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), paint);  // -z
    quad(p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1), paint);      // +z
    quad(p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1), paint);  // -x
    quad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), paint);      // +x
    quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), paint);      // +y
    quad(p(-1, -1, 1), p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), paint);  // -y
}

void MeshData::frustum(glm::vec3 bottom, float bottomRadius, float topRadius, float height,
                       int sides, float paint, bool bottomCap, bool topCap) {
    const glm::vec3 top = bottom + glm::vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        const float a0 = glm::two_pi<float>() * float(i) / float(sides);
        const float a1 = glm::two_pi<float>() * float(i + 1) / float(sides);
        const glm::vec3 d0(std::sin(a0), 0, std::cos(a0));
        const glm::vec3 d1(std::sin(a1), 0, std::cos(a1));
        // With d1 listed before d0 the side faces outward. For a top radius of 0 the two top
        // points coincide and a single triangle is left.
        quad(bottom + d1 * bottomRadius, top + d1 * topRadius, top + d0 * topRadius,
             bottom + d0 * bottomRadius, paint);
        // A cap of no radius has no area: its vertices would cost without drawing a pixel.
        if (topCap && topRadius > 0)
            triangle(top, top + d0 * topRadius, top + d1 * topRadius, paint);
        if (bottomCap && bottomRadius > 0)
            triangle(bottom, bottom + d1 * bottomRadius, bottom + d0 * bottomRadius, paint);
    }
}

void MeshData::ellipsoid(glm::vec3 center, glm::vec3 radii, int bands, float paint, float jitter) {
    const int sides = bands * 2;
    auto point = [&](int band, int side) {
        // Latitude runs from -pi/2 at band 0 to pi/2 at the last band; with 4 bands, band 1 lies
        // at -pi/4. The wrap of side below makes the last column equal the first, bump included,
        // so the seam closes.
        const float lat = glm::pi<float>() * (float(band) / float(bands) - 0.5f);
        const float lon = glm::two_pi<float>() * float(side % sides) / float(sides);
        // A fixed pseudo-random bump per grid point: the same rock every time.
        const float bump =
            1.0f +
            jitter * (std::fmod(std::abs(std::sin(float(band * 92821 + (side % sides) * 68917))) *
                                    43758.5f,
                                1.0f) -
                      0.5f);
        // The bump lies within half of jitter around 1, so 0.4 gives 0.8 to 1.2. Poles take none:
        // their points must coincide for the surface to close there.
        const float r = (band == 0 || band == bands) ? 1.0f : bump;
        return center + radii * r *
                            glm::vec3(std::cos(lat) * std::sin(lon), std::sin(lat),
                                      std::cos(lat) * std::cos(lon));
    };
    for (int b = 0; b < bands; ++b)
        for (int s = 0; s < sides; ++s)
            quad(point(b, s), point(b, s + 1), point(b + 1, s + 1), point(b + 1, s), paint);
}

glm::vec3 MeshData::boundsMin() const {
    // An empty mesh returns this start value, leaving the minimum above the maximum.
    glm::vec3 low(std::numeric_limits<float>::max());
    for (const MeshVertex& v : vertices) low = glm::min(low, v.position);
    return low;
}

glm::vec3 MeshData::boundsMax() const {
    // lowest() is the most negative float; min() would be a tiny positive number and wrong for a
    // mesh entirely below zero.
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const MeshVertex& v : vertices) high = glm::max(high, v.position);
    return high;
}

}  // namespace wl
