#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/UiRect.h"
#include "render/GlProgram.h"
#include "render/GlStream.h"
#include "render/RenderQuality.h"
#include "render/ScreenBands.h"
#include "render/ShapeMeshes.h"
#include "render/SkyRegion.h"
#include "render/WorldBatch.h"

namespace wl {

class Camera;
class Engine;
class Log;
class GameObject;
class MeshShape;
class ParticleSystem;
class WaterSurface;

// Draws the world as the current camera sees it: the sky gradient above the horizon (or the
// camera's clear colour), the MeshShapes large on the screen, the water surfaces, the small
// shapes and, where the quality allows, the particles; shapes nearest first. Without a camera
// only the sky is drawn. Every pixel is shaded about once: on a software renderer the frame
// costs what its pixels cost, and what its triangles cost the main thread.
class SceneRenderer {
public:
    SceneRenderer();
    void init(Log& log);
    ~SceneRenderer();

    // TINT (0..1) darkens everything drawn: the dims of the UI above, folded in (UiRenderer).
    // HIDDEN: where opaque UI will cover the world (screen pixels); nothing is shaded there.
    void draw(const Engine& engine, glm::ivec2 screen, const RenderQuality& quality, float tint = 1,
              const std::vector<UiRect>& hidden = {});

private:
    float tint_ = 1;
    struct View {
        glm::mat4 viewProjection;
        glm::vec3 eye;
        glm::vec3 right;
        glm::vec3 up;
        float fogDistance;
        float focalPixels;  // pixels a unit spans at unit depth (perspective) or anywhere
    };

    void drawSky(const std::vector<SkyRegion::Vertex>& region, bool tested);
    bool maskHidden(const std::vector<UiRect>& hidden, glm::ivec2 screen);
    // Runs DRAW once in each band of the screen left to the world (bands_), scissored to it.
    template <class Draw>
    void inBands(const Draw& draw);
    // A shape's triangles in its own space, and the sphere around them.
    struct Shape {
        IndexedMesh mesh;
        glm::vec3 center{0};
        float radius = 0;
    };

    // The shapes of a frame in one batch, drawn in one call.
    struct Shapes {
        WorldBatch batch;
        std::optional<GlStream> stream;
    };
    // Culls, picks the detail of and sorts the shown shapes into near_ and far_.
    void placeShapes(const View& view);
    void drawShapes(Shapes& shapes, const View& view);
    void drawWater(const View& view, const RenderQuality& quality);
    void drawParticles(const View& view);
    // What the frame shows, gathered in one walk over the scene.
    void collect(const Engine& engine);
    void collect(GameObject& object, const glm::mat4& parentWorld);
    template <class T>
    struct Placement {
        T* component;
        glm::mat4 world;
    };
    struct Shown {
        std::vector<Placement<MeshShape>> shapes;
        std::vector<Placement<WaterSurface>> waters;
        std::vector<ParticleSystem*> particles;
    };
    const Shape& shapeFor(const MeshShape& shape, ShapeMeshes::Detail detail);
    void makeRippleTexture(int size);

    Log* log_ = nullptr;
    GlProgram sky_, mesh_, water_, twoLayerWater_, computedWater_, particles_, hidden_;
    std::optional<GlStream> waterPlane_, particleStream_, skyStream_, hiddenStream_;
    std::vector<float> hiddenFloats_;
    std::vector<UiRect> masked_;
    std::vector<ScreenBands::Box> bands_;
    bool unbanded_ = true;  // one band, the whole screen: no scissor needed
    // A shape's name, size and detail.
    using ShapeKey = std::tuple<std::string, float, float, float, ShapeMeshes::Detail>;
    std::map<ShapeKey, Shape> shapes_;
    GLuint ripples_ = 0;
    int rippleSize_ = 0;
    std::vector<float> particleFloats_;
    std::vector<uint32_t> particleIndices_;
    struct Placed {
        float distance;
        float pixels;  // radius on the screen
        const MeshShape* shape;
        const Shape* made;
        glm::mat4 world;
    };
    // Gathered each frame (kept to reuse the allocations).
    Shown shown_;
    std::vector<Placed> nearestFirst_;
    // The shapes covering many pixels, drawn before the water, and the rest, drawn after it.
    Shapes near_, far_;
};

}  // namespace wl
