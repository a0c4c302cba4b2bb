#include "render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WaterSurface.h"
#include "engine/runtime/Engine.h"
#include "render/Shaders.h"
#include "render/ShapeMeshes.h"
#include "render/SkyRegion.h"
#include "render/TextureUpload.h"

namespace wl {

namespace {

const glm::vec3 kHorizon(0.80f, 0.89f, 0.95f);
const glm::vec3 kZenith(0.22f, 0.47f, 0.80f);
const glm::vec3 kLight = glm::normalize(glm::vec3(0.35f, 0.8f, -0.45f));
// A shape whose bounding sphere is less than this many pixels in radius covers hardly a pixel and
// is left out; below the other figures it is drawn in less detail.
constexpr float kSmallestPixels = 0.5f;
constexpr float kTinyDetailPixels = 8.0f;
constexpr float kLowDetailPixels = 24.0f;
// Shapes at least this many pixels in radius are drawn before the water.
constexpr float kLargePixels = 64.0f;
// Flushing before the small shapes pays from about this many of their triangles on (measured on
// the software renderer: a flush costs about as much as preparing a thousand triangles, and the
// particles and the UI follow them).
constexpr size_t kOverlapTriangles = 600;

void setColor(GLint location, const Color& c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

}  // namespace

SceneRenderer::SceneRenderer()
    : sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      mesh_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
      water_("water", shaders::kWaterVertex, shaders::kWaterFragment),
      twoLayerWater_("water", shaders::kWaterVertex, shaders::kWaterFragment,
                     "#define TWO_LAYERS\n"),
      computedWater_("water", shaders::kWaterVertex, shaders::kWaterFragment,
                     "#define COMPUTED_RIPPLES\n"),
      particles_("particles", shaders::kParticleVertex, shaders::kParticleFragment),
      hidden_("hidden", shaders::kHiddenVertex, shaders::kHiddenFragment) {}

void SceneRenderer::init(Log& log) {
    log_ = &log;
    skyStream_.emplace(std::initializer_list<int>{2, 1});
    hiddenStream_.emplace(std::initializer_list<int>{2});
    static_assert(WorldBatch::kFloatsPerCorner == 3 + 3 + 4);
    for (Shapes* shapes : {&near_, &far_})
        shapes->stream.emplace(std::initializer_list<int>{3, 3, 4});
    // The unit square in the xz plane, facing up; each surface scales it to its size.
    waterPlane_.emplace(std::initializer_list<int>{3});
    waterPlane_->upload({-0.5f, 0, -0.5f, -0.5f, 0, 0.5f, 0.5f, 0, 0.5f,  //
                         -0.5f, 0, -0.5f, 0.5f, 0, 0.5f, 0.5f, 0, -0.5f});
    particleStream_.emplace(std::initializer_list<int>{3, 2, 4});
}

SceneRenderer::~SceneRenderer() {
    if (ripples_) glDeleteTextures(1, &ripples_);
}

// One walk over the scene a frame, skipping switched-off branches and building each world
// matrix from its parent's instead of from the root for every shape.
void SceneRenderer::collect(const Engine& engine) {
    shown_.shapes.clear();
    shown_.waters.clear();
    shown_.particles.clear();
    for (GameObject* root : engine.roots()) collect(*root, glm::mat4(1));
}

void SceneRenderer::collect(GameObject& object, const glm::mat4& parentWorld) {
    if (!object.activeSelf()) return;
    const glm::mat4 world = parentWorld * object.transform.localMatrix();
    for (Component* c : object.components()) {
        if (!c->enabled()) continue;
        if (auto* shape = dynamic_cast<MeshShape*>(c))
            shown_.shapes.push_back({shape, world});
        else if (auto* water = dynamic_cast<WaterSurface*>(c))
            shown_.waters.push_back({water, world});
        else if (auto* particles = dynamic_cast<ParticleSystem*>(c))
            shown_.particles.push_back(particles);
    }
    for (const auto& child : object.children()) collect(*child, world);
}

void SceneRenderer::draw(const Engine& engine, glm::ivec2 screen, const RenderQuality& quality,
                         float tint, const std::vector<UiRect>& hidden) {
    tint_ = tint;
    Camera* camera = Camera::current(engine);
    glDisable(GL_CULL_FACE);
    const bool sky = !camera || camera->clearSky;
    // Below the horizon the sky would be its horizon colour: clearing to it (nearly free, even
    // on the CPU) leaves the gradient to the region above.
    const Color c = sky ? Color{kHorizon.r, kHorizon.g, kHorizon.b, 1} : camera->clearColor;
    glClearColor(c.r * tint, c.g * tint, c.b * tint, 1);
    glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The largest part the UI hides is left out of the sky and the water with the scissor
    // (what it leaves outside is drawn in bands), the rest through the depth.
    const auto largest = std::max_element(hidden.begin(), hidden.end(), [](auto& a, auto& b) {
        return a.size.x * a.size.y < b.size.x * b.size.y;
    });
    bands_ = largest == hidden.end() ? std::vector<ScreenBands::Box>{{{0, 0}, screen}}
                                     : ScreenBands::around(screen, *largest);
    unbanded_ = bands_.size() == 1 && bands_[0] == ScreenBands::Box{{0, 0}, screen};
    // What lies within the largest (a dialog's buttons on its panel) needs no mask of its own.
    const auto within = [&](const UiRect& rect) {
        return rect.min.x >= largest->min.x && rect.min.y >= largest->min.y &&
               rect.max().x <= largest->max().x && rect.max().y <= largest->max().y;
    };
    masked_.clear();
    for (auto rect = hidden.begin(); rect != hidden.end(); ++rect)
        if (rect != largest && !within(*rect)) masked_.push_back(*rect);
    const bool masked = maskHidden(masked_, screen);
    if (camera) {
        const float aspect = float(screen.x) / float(std::max(screen.y, 1));
        const glm::mat4 viewMatrix = camera->viewMatrix();
        const glm::mat4 projection = camera->projectionMatrix(aspect);
        View view;
        view.viewProjection = projection * viewMatrix;
        view.focalPixels = projection[1][1] * 0.5f * float(screen.y);
        view.eye = camera->position();
        view.right = glm::vec3(viewMatrix[0][0], viewMatrix[1][0], viewMatrix[2][0]);
        view.up = glm::vec3(viewMatrix[0][1], viewMatrix[1][1], viewMatrix[2][1]);
        view.fogDistance = std::clamp(camera->farClipPlane, 10.0f, 900.0f);
        // The sky first, untested (it lies behind everything) unless opaque UI hides some of
        // it. Then the shapes that cover many
        // pixels, so that the water under them fails the depth test before it is shaded, then
        // the water, then the many small shapes.
        if (sky)
            drawSky(SkyRegion::compute(view.viewProjection, camera->forward(), glm::vec2(screen),
                                       camera->orthographic),
                    masked);
        collect(engine);
        placeShapes(view);
        drawShapes(near_, view);
        drawWater(view, quality);
        // A software renderer rasterises what is queued when it is flushed while the rest of
        // the frame is being prepared: the small shapes' triangles (most of them), the
        // particles and the UI then overlap the water's pixels instead of waiting for them. A
        // flush has a cost of its own, so it is made only when there are enough of those.
        if (far_.batch.triangles() >= kOverlapTriangles) glFlush();
        drawShapes(far_, view);
        if (quality.particles) drawParticles(view);
    } else {
        drawSky(SkyRegion::wholeScreen(), masked);
    }
    glDisable(GL_DEPTH_TEST);
}

// Sets the depth where HIDDEN lies to the nearest there is, colours untouched: the world's
// pixels there then fail the depth test and are never shaded (the UI drawn over them is all
// that shows). False when there is nothing to mask.
bool SceneRenderer::maskHidden(const std::vector<UiRect>& hidden, glm::ivec2 screen) {
    if (hidden.empty() || !hidden_.use(*log_)) return false;
    hiddenFloats_.clear();
    for (const UiRect& rect : hidden) {
        const glm::vec2 low = rect.min, high = rect.max();
        hiddenFloats_.insert(hiddenFloats_.end(), {low.x, low.y, high.x, low.y, high.x, high.y,
                                                   low.x, low.y, high.x, high.y, low.x, high.y});
    }
    hiddenStream_->upload(hiddenFloats_);
    glUniform2f(hidden_.uniform("uScreen"), float(screen.x), float(screen.y));
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    hiddenStream_->draw(0, GLsizei(hiddenFloats_.size() / 2));
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return true;
}

template <class Draw>
void SceneRenderer::inBands(const Draw& draw) {
    if (unbanded_) {
        draw();
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenBands::Box& box : bands_) {
        glScissor(box.low.x, box.low.y, box.size.x, box.size.y);
        draw();
    }
    glDisable(GL_SCISSOR_TEST);
}

// TESTED: against the depth, where the UI hides some of the sky (the sky lies farthest, so it
// passes everywhere else).
void SceneRenderer::drawSky(const std::vector<SkyRegion::Vertex>& region, bool tested) {
    if (region.empty() || !sky_.use(*log_)) return;
    skyStream_->upload(SkyRegion::triangles(region));
    if (!tested) glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glUniform3fv(sky_.uniform("uHorizon"), 1, glm::value_ptr(kHorizon * tint_));
    glUniform3fv(sky_.uniform("uZenith"), 1, glm::value_ptr(kZenith * tint_));
    inBands([&] { skyStream_->draw(0, GLsizei(3 * (region.size() - 2))); });
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

// Built once for each shape, size and detail, with the sphere around it for culling.
const SceneRenderer::Shape& SceneRenderer::shapeFor(const MeshShape& shape,
                                                    ShapeMeshes::Detail detail) {
    const ShapeKey key{shape.shape, shape.size.x, shape.size.y, shape.size.z, detail};
    auto [slot, added] = shapes_.try_emplace(key);
    if (!added) return slot->second;
    Shape& made = slot->second;
    const MeshData data = ShapeMeshes::build(shape.shape, shape.size, detail);
    made.center = 0.5f * (data.boundsMin() + data.boundsMax());
    for (const MeshVertex& v : data.vertices)
        made.radius = std::max(made.radius, glm::length(v.position - made.center));
    made.mesh = data.indexed();
    return made;
}

namespace {

// The six planes bounding what VIEWPROJECTION sees, inside where a.xyz . p + a.w >= 0.
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& m) {
    const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                              {m[0][1], m[1][1], m[2][1], m[3][1]},
                              {m[0][2], m[1][2], m[2][2], m[3][2]},
                              {m[0][3], m[1][3], m[2][3], m[3][3]}};
    std::array<glm::vec4, 6> planes = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                                       row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

bool sphereVisible(const std::array<glm::vec4, 6>& planes, glm::vec3 center, float radius) {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

float largestScale(const glm::mat4& world) {
    return std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                     glm::length(glm::vec3(world[2]))});
}

}  // namespace

// Only shapes inside the view and at least about a pixel across are drawn, those a few pixels
// across in less detail: on a software renderer their vertices are most of a race frame's work.
// Nearest first in each batch, so hidden pixels fail the depth test before shading.
void SceneRenderer::placeShapes(const View& view) {
    nearestFirst_.clear();
    const std::array<glm::vec4, 6> planes = frustumPlanes(view.viewProjection);
    for (const auto& [shape, world] : shown_.shapes) {
        const Shape& full = shapeFor(*shape, ShapeMeshes::Detail::Full);
        const glm::vec3 center(world * glm::vec4(full.center, 1));
        const float radius = full.radius * largestScale(world);
        if (!sphereVisible(planes, center, radius)) continue;
        const float depth = std::max((view.viewProjection * glm::vec4(center, 1)).w, 1e-3f);
        const float pixels = radius * view.focalPixels / depth;
        if (pixels < kSmallestPixels) continue;
        const Shape& made = pixels < kTinyDetailPixels ? shapeFor(*shape, ShapeMeshes::Detail::Tiny)
                            : pixels < kLowDetailPixels ? shapeFor(*shape, ShapeMeshes::Detail::Low)
                                                        : full;
        nearestFirst_.push_back(
            {glm::length(glm::vec3(world[3]) - view.eye), pixels, shape, &made, world});
    }
    std::sort(nearestFirst_.begin(), nearestFirst_.end(),
              [](const Placed& a, const Placed& b) { return a.distance < b.distance; });
    near_.batch.clear();
    far_.batch.clear();
    for (const Placed& placed : nearestFirst_)
        (placed.pixels >= kLargePixels ? near_ : far_)
            .batch.add(placed.made->mesh, placed.world, placed.shape->color,
                       placed.shape->accentColor);
}

void SceneRenderer::drawShapes(Shapes& shapes, const View& view) {
    if (shapes.batch.empty() || !mesh_.use(*log_)) return;
    glUniformMatrix4fv(mesh_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection));
    glUniform3fv(mesh_.uniform("uEye"), 1, glm::value_ptr(view.eye));
    glUniform3fv(mesh_.uniform("uLight"), 1, glm::value_ptr(kLight));
    glUniform3fv(mesh_.uniform("uFogColor"), 1, glm::value_ptr(kHorizon));
    glUniform1f(mesh_.uniform("uFogDistance"), view.fogDistance);
    glUniform1f(mesh_.uniform("uTint"), tint_);
    shapes.stream->upload(shapes.batch.corners());
    shapes.stream->uploadIndices(shapes.batch.indices());
    // Every solid's faces are wound to face outwards, which the mirrored (left-handed) view
    // turns clockwise on the screen: the faces turned away are dropped before they are rasterised.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    shapes.stream->drawIndexed();
    glDisable(GL_CULL_FACE);
}

namespace {

// Ripples from waves of whole periods across the texture, so it tiles without seams. Each wave
// is sin(a(u) + b(v)) = sin a cos b + cos a sin b, so the sines are taken once a row and once a
// column instead of at every pixel.
std::vector<uint8_t> ripplePixels(int size) {
    struct Wave {
        float weight;
        std::function<float(float)> a, b;  // phase parts from u and from v, in turns
    };
    const std::vector<Wave> waves = {
        {0.5f, [](float u) { return 3 * u; }, [](float v) { return 2 * v; }},
        {0.3f, [](float u) { return 7 * u; }, [](float v) { return -5 * v; }},
        {0.25f, [](float u) { return 0.3f * std::sin(glm::two_pi<float>() * u); },
         [](float v) { return 11 * v; }},
        {0.15f, [](float u) { return 17 * u; }, [](float v) { return 13 * v; }}};
    const float tau = glm::two_pi<float>();
    const size_t n = size_t(size);
    std::vector<float> sinA(n * waves.size()), cosA(sinA.size()), sinB(sinA.size()),
        cosB(sinA.size());
    for (size_t i = 0; i < n; ++i)
        for (size_t w = 0; w < waves.size(); ++w) {
            const float t = float(i) / float(size);
            sinA[i * waves.size() + w] = std::sin(tau * waves[w].a(t));
            cosA[i * waves.size() + w] = std::cos(tau * waves[w].a(t));
            sinB[i * waves.size() + w] = std::sin(tau * waves[w].b(t));
            cosB[i * waves.size() + w] = std::cos(tau * waves[w].b(t));
        }
    std::vector<uint8_t> pixels(n * n);
    for (size_t y = 0; y < n; ++y)
        for (size_t x = 0; x < n; ++x) {
            float h = 0;
            for (size_t w = 0; w < waves.size(); ++w) {
                const size_t i = x * waves.size() + w, j = y * waves.size() + w;
                h += waves[w].weight * (sinA[i] * cosB[j] + cosA[i] * sinB[j]);
            }
            pixels[y * n + x] =
                uint8_t(std::lround(std::clamp(0.5f + h * 0.42f, 0.0f, 1.0f) * 255));
        }
    return pixels;
}

}  // namespace

void SceneRenderer::makeRippleTexture(int size) {
    const std::vector<uint8_t> pixels = ripplePixels(size);
    if (ripples_) glDeleteTextures(1, &ripples_);
    glGenTextures(1, &ripples_);
    glBindTexture(GL_TEXTURE_2D, ripples_);
    TextureUpload::mipmapped(size, size, 1, pixels.data());
    // The nearest level, filtered: half the texture reads of blending two levels, and the soft
    // ripples show no seam where the level changes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    rippleSize_ = size;
}

void SceneRenderer::drawWater(const View& view, const RenderQuality& quality) {
    GlProgram& program = !quality.rippleTexture      ? computedWater_
                         : quality.secondRippleLayer ? twoLayerWater_
                                                     : water_;
    if (shown_.waters.empty() || !program.use(*log_)) return;
    // Computed ripples need no texture: it is neither generated nor bound.
    if (quality.rippleTexture) {
        if (rippleSize_ != quality.rippleTextureSize) makeRippleTexture(quality.rippleTextureSize);
        glUniform1i(program.uniform("uRipples"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, ripples_);
    }
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection));
    glUniform3fv(program.uniform("uEye"), 1, glm::value_ptr(view.eye));
    glUniform3fv(program.uniform("uFogColor"), 1, glm::value_ptr(kHorizon));
    glUniform1f(program.uniform("uFogDistance"), view.fogDistance);
    glUniform1f(program.uniform("uTint"), tint_);
    for (const auto& [surface, world] : shown_.waters) {
        const WaterSurface& water = *surface;
        const glm::mat4 model = glm::scale(world, glm::vec3(water.size.x, 1, water.size.z));
        glUniformMatrix4fv(program.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
        glUniform1f(program.uniform("uTiling"), water.tiling);
        glUniform2f(program.uniform("uOffset"), water.textureOffset.x, water.textureOffset.y);
        setColor(program.uniform("uColor"), water.color);
        setColor(program.uniform("uHighlight"), water.highlightColor);
        inBands([&] { waterPlane_->draw(0, 6); });
    }
}

// Each particle a square facing the camera: four corners, two triangles through indices.
void SceneRenderer::drawParticles(const View& view) {
    particleFloats_.clear();
    particleIndices_.clear();
    constexpr int kFloats = 9;  // position, texture coordinates, colour
    for (const ParticleSystem* system : shown_.particles) {
        const Color& a = system->startColor;
        const Color& b = system->endColor;
        for (const ParticleSystem::Particle& p : system->particles()) {
            const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            const float half =
                0.5f * (system->startSize + (system->endSize - system->startSize) * t);
            const float color[4] = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                    a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
            const glm::vec3 r = view.right * half, u = view.up * half;
            const glm::vec3 corners[4] = {p.position - r - u, p.position + r - u,
                                          p.position + r + u, p.position - r + u};
            constexpr float kUvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            const auto first = uint32_t(particleFloats_.size() / kFloats);
            particleFloats_.resize(particleFloats_.size() + 4 * kFloats);
            float* out = particleFloats_.data() + size_t(first) * kFloats;
            for (int i = 0; i < 4; ++i, out += kFloats) {
                const float corner[kFloats] = {corners[i].x, corners[i].y, corners[i].z,
                                               kUvs[i][0],   kUvs[i][1],   color[0],
                                               color[1],     color[2],     color[3]};
                std::copy(std::begin(corner), std::end(corner), out);
            }
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) particleIndices_.push_back(first + i);
        }
    }
    if (particleFloats_.empty() || !particles_.use(*log_)) return;
    particleStream_->upload(particleFloats_);
    particleStream_->uploadIndices(particleIndices_);
    glUniformMatrix4fv(particles_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection));
    glUniform1f(particles_.uniform("uTint"), tint_);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    particleStream_->drawIndexed();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace wl
