#include "render/Renderer.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <vector>
#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"

namespace wl {

bool Renderer::init(Log& log, const std::filesystem::path& fontFile) {
    log_ = &log;
    auto t0 = std::chrono::steady_clock::now();
    const bool scene = scene_.init(log);
    auto t1 = std::chrono::steady_clock::now();
    const bool ui = ui_.init(log, fontFile);
    auto t2 = std::chrono::steady_clock::now();
    std::fprintf(stderr, "RI scene %.1f ui %.1f\n", std::chrono::duration<double, std::milli>(t1-t0).count(), std::chrono::duration<double, std::milli>(t2-t1).count());
    return scene && ui;
}

Renderer::~Renderer() {
    releaseTarget();
}

void Renderer::releaseTarget() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    framebuffer_ = colorBuffer_ = depthBuffer_ = 0;
    targetSize_ = {0, 0};
    targetSamples_ = 0;
}

void Renderer::prepareTarget(glm::ivec2 screen, int samples) {
    if (framebuffer_ && targetSize_ == screen && targetSamples_ == samples) return;
    releaseTarget();
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(samples, int(most));
    if (samples < 2) return;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, screen.x, screen.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, screen.x,
                                     screen.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        releaseTarget();
        multisampleFailed_ = true;
        if (log_) log_->error("renderer: no multisampled target; drawing without multisampling");
        return;
    }
    targetSize_ = screen;
    targetSamples_ = samples;
}

void Renderer::draw(const Engine& engine, glm::ivec2 screen, int qualityLevel) {
    screen = glm::max(screen, glm::ivec2(1));
    const RenderQuality quality = RenderQuality::forLevel(qualityLevel);
    if (quality.samples > 0 && !multisampleFailed_)
        prepareTarget(screen, quality.samples);
    else if (framebuffer_)
        releaseTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, screen.x, screen.y);
    scene_.draw(engine, screen, quality);
    ui_.draw(engine, screen);
    if (framebuffer_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, screen.x, screen.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

bool Renderer::writeScreenshot(const std::filesystem::path& file, glm::ivec2 screen,
                               std::string& error) {
    const size_t row = size_t(screen.x) * 4;
    std::vector<uint8_t> pixels(row * size_t(screen.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, screen.x, screen.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run from the bottom, PNG rows from the top; the window is opaque.
    std::vector<uint8_t> flipped(pixels.size());
    for (int y = 0; y < screen.y; ++y)
        std::copy_n(&pixels[size_t(screen.y - 1 - y) * row], row, &flipped[size_t(y) * row]);
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    if (!stbi_write_png(file.string().c_str(), screen.x, screen.y, 4, flipped.data(), int(row))) {
        error = "cannot write the screenshot " + file.string();
        return false;
    }
    return true;
}

}  // namespace wl
