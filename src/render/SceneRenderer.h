#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/GlMesh.h"
#include "render/GlProgram.h"
#include "render/RenderQuality.h"
#include "render/ShapeMeshes.h"
#include "render/SkyRegion.h"

namespace wl {

class Camera;
class Engine;
class Log;
class MeshShape;

// Draws the world as the current camera sees it: the sky gradient above the horizon (or the
// camera's clear colour), every MeshShape nearest first, the water surfaces and, where the
// quality allows, the particles. Without a camera only the sky is drawn. Every pixel is shaded
// about once: on a software renderer the frame costs what its pixels cost.
class SceneRenderer {
public:
    SceneRenderer();
    void init(Log& log);
    ~SceneRenderer();

    void draw(const Engine& engine, glm::ivec2 screen, const RenderQuality& quality);

private:
    struct View {
        glm::mat4 viewProjection;
        glm::vec3 eye;
        glm::vec3 right;
        glm::vec3 up;
        float fogDistance;
        float focalPixels;  // pixels a unit spans at unit depth (perspective) or anywhere
    };

    void drawSky(const std::vector<SkyRegion::Vertex>& region);
    // A shape's triangles in its own space, and the sphere around them.
    struct Shape {
        std::unique_ptr<GlMesh> mesh;
        glm::vec3 center{0};
        float radius = 0;
    };

    void drawMeshes(const Engine& engine, const View& view);
    void drawWater(const Engine& engine, const View& view, const RenderQuality& quality);
    void drawParticles(const Engine& engine, const View& view);
    const Shape& shapeFor(const MeshShape& shape, ShapeMeshes::Detail detail);
    void makeRippleTexture(int size);

    Log* log_ = nullptr;
    GlProgram sky_, mesh_, water_, twoLayerWater_, computedWater_, particles_;
    std::optional<GlMesh> waterPlane_;
    std::optional<GlStream> particleStream_, skyStream_;
    std::map<std::string, Shape> shapes_;
    GLuint ripples_ = 0;
    int rippleSize_ = 0;
    GLuint dot_ = 0;
    std::vector<float> particleFloats_;
    struct Placed {
        float distance;
        const MeshShape* shape;
        GlMesh* mesh;
        glm::mat4 world;
    };
    std::vector<Placed> nearestFirst_;
    // Instance data per shape, gathered each frame (kept to reuse the allocations).
    std::unordered_map<GlMesh*, std::vector<float>> batches_;
};

}  // namespace wl
