#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "render/RenderQuality.h"
#include "render/SceneRenderer.h"
#include "render/UiRenderer.h"

namespace wl {

class Engine;
class Log;

// One frame of the game into the current GL context: the world, then the UI on top, at the
// quality level the game chose (multisampled through an offscreen target where the level asks
// for it, except on a software renderer, where four samples a pixel cost several times the
// frame, unless SOFTWARE_MULTISAMPLE asks for them anyway; there the water's ripples are
// computed, not read from a texture). Shaders are built on first use; one that fails is logged
// once and what it draws is left out.
class Renderer {
public:
    struct Pixels {
        glm::ivec2 size{0, 0};
        std::vector<uint8_t> rgba;  // rows from the top
    };

    void init(Log& log, const std::filesystem::path& fontFile, bool softwareMultisample = false);
    ~Renderer();

    void draw(const Engine& engine, glm::ivec2 screen, int qualityLevel);
    // What the default framebuffer's back buffer holds now, opaque.
    static Pixels readBack(glm::ivec2 screen);
    // Writes PIXELS as a PNG; false with ERROR set when it cannot.
    static bool writePng(const std::filesystem::path& file, const Pixels& pixels,
                         std::string& error);

private:
    void prepareTarget(glm::ivec2 screen, int samples);
    void releaseTarget();

    SceneRenderer scene_;
    UiRenderer ui_;
    GLuint framebuffer_ = 0;
    GLuint colorBuffer_ = 0;
    GLuint depthBuffer_ = 0;
    glm::ivec2 targetSize_{0, 0};
    int targetSamples_ = 0;
    bool multisampleFailed_ = false;
    bool multisampleAllowed_ = true;
    bool software_ = false;
    Log* log_ = nullptr;
};

}  // namespace wl
