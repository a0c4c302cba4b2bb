#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace wl {

// Triangles of a solid, three vertices each, with flat normals for a faceted look. paint 0 takes
// the shape's colour, 1 its accent colour.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    float paint;
};

// The same triangles as distinct corners and indices into them: a face's triangles share the
// corners of its edges, and a software renderer shades each shared corner once.
struct IndexedMesh {
    std::vector<MeshVertex> corners;
    std::vector<uint32_t> indices;
};

struct MeshData {
    std::vector<MeshVertex> vertices;

    IndexedMesh indexed() const;
    void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, float paint);
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float paint);
    void box(glm::vec3 center, glm::vec3 size, float paint);
    // Around the y axis from BOTTOM, a frustum (a cone when topRadius is 0). Without BOTTOMCAP
    // it is open below, for a part standing on another or on the water, where its underside is
    // never seen; without TOPCAP open above, for a part whose top is inside the next one.
    void frustum(glm::vec3 bottom, float bottomRadius, float topRadius, float height, int sides,
                 float paint, bool bottomCap = true, bool topCap = true);
    // A sphere of latitude bands, squashed by RADII; JITTER (0..1) roughens it like a rock.
    void ellipsoid(glm::vec3 center, glm::vec3 radii, int bands, float paint, float jitter = 0);

    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
};

}  // namespace wl
