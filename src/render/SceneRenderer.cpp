#include "render/SceneRenderer.h"

#include <algorithm>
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
#include "engine/ui/Sprite.h"
#include "render/Shaders.h"
#include "render/ShapeMeshes.h"
#include "render/TextureCache.h"

namespace wl {

namespace {

const glm::vec3 kHorizon(0.80f, 0.89f, 0.95f);
const glm::vec3 kZenith(0.22f, 0.47f, 0.80f);
const glm::vec3 kLight = glm::normalize(glm::vec3(0.35f, 0.8f, -0.45f));

template <class T>
void forEachShown(const Engine& engine, const std::function<void(T&)>& visit) {
    engine.forEachLiveObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (Component* c : o.components())
            if (auto* typed = dynamic_cast<T*>(c); typed && typed->enabled()) visit(*typed);
    });
}

void setColor(GLint location, const Color& c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

}  // namespace

bool SceneRenderer::init(Log& log) {
    bool ok = sky_.build(log, "sky", shaders::kSkyVertex, shaders::kSkyFragment);
    ok = mesh_.build(log, "mesh", shaders::kMeshVertex, shaders::kMeshFragment) && ok;
    ok = water_.build(log, "water", shaders::kWaterVertex, shaders::kWaterFragment) && ok;
    ok = particles_.build(log, "particles", shaders::kParticleVertex, shaders::kParticleFragment) &&
         ok;
    glGenVertexArrays(1, &emptyVao_);
    MeshData plane;
    plane.quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, 0);
    waterPlane_.emplace(plane);
    particleStream_.emplace(std::initializer_list<int>{3, 2, 4});
    const SpritePtr dot = Sprite::builtIn("softdot");
    dot_ = TextureCache::upload(dot->width, dot->height, dot->pixels.data(), false);
    return ok;
}

SceneRenderer::~SceneRenderer() {
    if (ripples_) glDeleteTextures(1, &ripples_);
    if (dot_) glDeleteTextures(1, &dot_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

void SceneRenderer::draw(const Engine& engine, glm::ivec2 screen, const RenderQuality& quality) {
    Camera* camera = Camera::current(engine);
    glDisable(GL_CULL_FACE);
    if (camera && !camera->clearSky) {
        const Color& c = camera->clearColor;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT | (getenv("WLX_NOSKY") ? GL_COLOR_BUFFER_BIT : 0));
        if (!getenv("WLX_NOSKY")) drawSky();
    }
    if (!camera) return;

    const float aspect = float(screen.x) / float(std::max(screen.y, 1));
    const glm::mat4 viewMatrix = camera->viewMatrix();
    View view;
    view.viewProjection = camera->projectionMatrix(aspect) * viewMatrix;
    view.eye = camera->position();
    view.right = glm::vec3(viewMatrix[0][0], viewMatrix[1][0], viewMatrix[2][0]);
    view.up = glm::vec3(viewMatrix[0][1], viewMatrix[1][1], viewMatrix[2][1]);
    view.fogDistance = std::clamp(camera->farClipPlane, 10.0f, 900.0f);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (!getenv("WLX_NOWATER")) drawWater(engine, view, quality);
    if (!getenv("WLX_NOMESH")) drawMeshes(engine, view);
    if (quality.particles && !getenv("WLX_NOPART")) drawParticles(engine, view);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::drawSky() {
    if (!sky_.valid()) return;
    glDisable(GL_DEPTH_TEST);
    sky_.use();
    glUniform3fv(sky_.uniform("uHorizon"), 1, glm::value_ptr(kHorizon));
    glUniform3fv(sky_.uniform("uZenith"), 1, glm::value_ptr(kZenith));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

const GlMesh& SceneRenderer::meshFor(const MeshShape& shape) {
    const std::string key = shape.shape + "/" + std::to_string(shape.size.x) + "/" +
                            std::to_string(shape.size.y) + "/" + std::to_string(shape.size.z);
    auto& slot = meshes_[key];
    if (!slot) slot = std::make_unique<GlMesh>(ShapeMeshes::build(shape.shape, shape.size));
    return *slot;
}

void SceneRenderer::drawMeshes(const Engine& engine, const View& view) {
    if (!mesh_.valid()) return;
    mesh_.use();
    glUniformMatrix4fv(mesh_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection));
    glUniform3fv(mesh_.uniform("uEye"), 1, glm::value_ptr(view.eye));
    glUniform3fv(mesh_.uniform("uLight"), 1, glm::value_ptr(kLight));
    glUniform3fv(mesh_.uniform("uFogColor"), 1, glm::value_ptr(kHorizon));
    glUniform1f(mesh_.uniform("uFogDistance"), view.fogDistance);
    const GLint model = mesh_.uniform("uModel");
    const GLint color = mesh_.uniform("uColor");
    const GLint accent = mesh_.uniform("uAccent");
    forEachShown<MeshShape>(engine, [&](MeshShape& shape) {
        const glm::mat4 world = shape.gameObject().worldMatrix();
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(world));
        setColor(color, shape.color);
        setColor(accent, shape.accentColor);
        meshFor(shape).draw();
    });
}

// Ripples from waves of whole periods across the texture, so it tiles without seams.
void SceneRenderer::makeRippleTexture(int size) {
    if (ripples_) glDeleteTextures(1, &ripples_);
    std::vector<uint8_t> pixels(size_t(size) * size_t(size) * 4);
    const float tau = glm::two_pi<float>();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = float(x) / float(size), v = float(y) / float(size);
            float h = 0.5f * std::sin(tau * (3 * u + 2 * v)) +
                      0.3f * std::sin(tau * (7 * u - 5 * v)) +
                      0.25f * std::sin(tau * (11 * v + std::sin(tau * u) * 0.3f)) +
                      0.15f * std::sin(tau * (17 * u + 13 * v));
            h = std::clamp(0.5f + h * 0.42f, 0.0f, 1.0f);
            const auto value = uint8_t(std::lround(h * 255));
            uint8_t* p = &pixels[(size_t(y) * size_t(size) + size_t(x)) * 4];
            p[0] = p[1] = p[2] = value;
            p[3] = 255;
        }
    ripples_ = TextureCache::upload(size, size, pixels.data(), true);
    rippleSize_ = size;
}

void SceneRenderer::drawWater(const Engine& engine, const View& view,
                              const RenderQuality& quality) {
    if (!water_.valid()) return;
    bool any = false;
    forEachShown<WaterSurface>(engine, [&](WaterSurface&) { any = true; });
    if (!any) return;
    if (rippleSize_ != quality.rippleTextureSize) makeRippleTexture(quality.rippleTextureSize);
    water_.use();
    glUniformMatrix4fv(water_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection));
    glUniform3fv(water_.uniform("uEye"), 1, glm::value_ptr(view.eye));
    glUniform3fv(water_.uniform("uFogColor"), 1, glm::value_ptr(kHorizon));
    glUniform1f(water_.uniform("uFogDistance"), view.fogDistance);
    glUniform1f(water_.uniform("uSecondLayer"), quality.secondRippleLayer ? 1.0f : 0.0f);
    glUniform1i(water_.uniform("uRipples"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, ripples_);
    forEachShown<WaterSurface>(engine, [&](WaterSurface& water) {
        const glm::mat4 model =
            glm::scale(water.gameObject().worldMatrix(), glm::vec3(water.size.x, 1, water.size.z));
        glUniformMatrix4fv(water_.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
        glUniform1f(water_.uniform("uTiling"), water.tiling);
        glUniform2f(water_.uniform("uOffset"), water.textureOffset.x, water.textureOffset.y);
        setColor(water_.uniform("uColor"), water.color);
        setColor(water_.uniform("uHighlight"), water.highlightColor);
        waterPlane_->draw();
    });
}

void SceneRenderer::drawParticles(const Engine& engine, const View& view) {
    if (!particles_.valid()) return;
    particleFloats_.clear();
    forEachShown<ParticleSystem>(engine, [&](ParticleSystem& system) {
        for (const ParticleSystem::Particle& p : system.particles()) {
            const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            const float half = 0.5f * (system.startSize + (system.endSize - system.startSize) * t);
            const Color& a = system.startColor;
            const Color& b = system.endColor;
            const float color[4] = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                    a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
            const glm::vec3 r = view.right * half, u = view.up * half;
            const glm::vec3 corners[4] = {p.position - r - u, p.position + r - u,
                                          p.position + r + u, p.position - r + u};
            const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            for (int index : {0, 1, 2, 0, 2, 3}) {
                const glm::vec3& c = corners[index];
                particleFloats_.insert(particleFloats_.end(),
                                       {c.x, c.y, c.z, uvs[index][0], uvs[index][1], color[0],
                                        color[1], color[2], color[3]});
            }
        }
    });
    if (particleFloats_.empty()) return;
    particleStream_->upload(particleFloats_);
    particles_.use();
    glUniformMatrix4fv(particles_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection));
    glUniform1i(particles_.uniform("uDot"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, dot_);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    particleStream_->draw(0, GLsizei(particleFloats_.size() / 9));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace wl
