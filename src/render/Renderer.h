#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>

#include "render/RenderQuality.h"
#include "render/SceneRenderer.h"
#include "render/UiRenderer.h"

namespace wl {

class Engine;
class Log;

// One frame of the game into the current GL context: the world, then the UI on top, at the
// quality level the game chose (multisampled through an offscreen target where the level asks
// for it).
class Renderer {
public:
    // False (after logging why) when a shader failed; the renderer then draws what it can.
    bool init(Log& log, const std::filesystem::path& fontFile);
    ~Renderer();

    void draw(const Engine& engine, glm::ivec2 screen, int qualityLevel);
    // Writes what the default framebuffer holds now as a PNG; false with ERROR set otherwise.
    static bool writeScreenshot(const std::filesystem::path& file, glm::ivec2 screen,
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
    Log* log_ = nullptr;
};

}  // namespace wl
