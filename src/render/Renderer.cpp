/*
 * Draws one frame, the world under the UI, and turns finished frames into PNG files. draw()
 * renders either into a multisampled framebuffer, which it then resolves into the window, or
 * straight into the window; framebuffer_ being 0 selects the latter, as 0 is the window's own
 * framebuffer in OpenGL. init() must run first with the context current, because it detects a CPU
 * renderer and sets up the scene and UI. For a capture, readBack() follows draw() and its pixels
 * go to writePng().
 */
#include "render/Renderer.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace wl {

namespace {

// Mesa's llvmpipe and softpipe, and other CPU rasterisers, name themselves so.
bool softwareRenderer(const std::string& name) {
    for (const char* marker : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
        if (name.find(marker) != std::string::npos) return true;
    return false;
}

// The resolve into the window's framebuffer needs the same colour format: WebGL's canvas has no
// alpha channel unless asked for one.
#ifdef __EMSCRIPTEN__
constexpr GLenum kTargetFormat = GL_RGB8;
#else
constexpr GLenum kTargetFormat = GL_RGBA8;
#endif

}  // namespace

void Renderer::init(Log& log, const std::filesystem::path& fontFile, bool softwareMultisample) {
    log_ = &log;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, which then counts as a hardware renderer.
    software_ = name && softwareRenderer(name);
    if (software_ && !softwareMultisample) {
        multisampleAllowed_ = false;
        log.info(std::string("renderer: ") + name +
                 " draws on the CPU; multisampling is off (render.software_msaa=true turns it on)");
    }
    scene_.init(log);
    ui_.init(log, fontFile);
}

Renderer::~Renderer() {
    releaseTarget();
}

void Renderer::releaseTarget() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    // Zeroing the names makes a second release harmless and sends the next draw() to the window.
    framebuffer_ = colorBuffer_ = depthBuffer_ = 0;
    targetSize_ = {0, 0};
    targetSamples_ = 0;
}

void Renderer::prepareTarget(glm::ivec2 screen, int samples) {
    if (framebuffer_ && targetSize_ == screen && targetSamples_ == samples) return;
    // Renderbuffer storage has a fixed size and sample count, so a resized window needs new
    // buffers.
    releaseTarget();
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(samples, int(most));
    // One sample is no multisampling: framebuffer_ stays 0 and the frame is drawn directly.
    if (samples < 2) return;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, kTargetFormat, screen.x, screen.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    // Depth needs the same sample count as colour, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, screen.x,
                                     screen.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        releaseTarget();
        // Remembered so that draw() does not retry, and log the error again, on each frame.
        multisampleFailed_ = true;
        if (log_) log_->error("renderer: no multisampled target; drawing without multisampling");
        return;
    }
    targetSize_ = screen;
    targetSamples_ = samples;
}

void Renderer::draw(const Engine& engine, glm::ivec2 screen, int qualityLevel) {
    // A window without area, such as a minimised one, still gets a 1 by 1 viewport and target.
    screen = glm::max(screen, glm::ivec2(1));
    RenderQuality quality = RenderQuality::forLevel(qualityLevel);
    // On the CPU texture reads are the largest share of the water's cost: the ripples are
    // computed instead, in one layer.
    if (software_) {
        quality.secondRippleLayer = false;
        quality.rippleTexture = false;
    }
    if (quality.samples > 0 && multisampleAllowed_ && !multisampleFailed_)
        prepareTarget(screen, quality.samples);
    else if (framebuffer_)
        releaseTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, screen.x, screen.y);
    // The UI is prepared ahead of the world, whose drawing takes its tint and hidden state, but
    // drawn after it so that it lands on top.
    ui_.prepare(engine, screen);
    if (const std::optional<Color> backdrop = ui_.backdrop()) {
        // A backdrop replaces the world: scene_.draw() is skipped, so colour and depth are cleared
        // here.
        glClearColor(backdrop->r, backdrop->g, backdrop->b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        scene_.draw(engine, screen, quality, ui_.worldTint(), ui_.hidden());
    }
    ui_.draw(screen);
    if (framebuffer_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // This copy averages the samples into single pixels. A multisampled source cannot be
        // scaled, hence the equal rectangles; depth is not needed after this point.
        glBlitFramebuffer(0, 0, screen.x, screen.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

Renderer::Pixels Renderer::readBack(glm::ivec2 screen) {
    const size_t row = size_t(screen.x) * 4;
    std::vector<uint8_t> pixels(row * size_t(screen.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Reads the back buffer, so this must run after draw() and before the swap, which leaves its
    // contents undefined.
    glReadBuffer(GL_BACK);
    // Rows come without padding, exactly row bytes each, as the flip below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, screen.x, screen.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run from the bottom, PNG rows from the top; the window is opaque.
    Pixels out{screen, std::vector<uint8_t>(pixels.size())};
    // With a height of 3, output row 0 takes GL row 2 and output row 2 takes GL row 0.
    for (int y = 0; y < screen.y; ++y)
        std::copy_n(&pixels[size_t(screen.y - 1 - y) * row], row, &out.rgba[size_t(y) * row]);
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return out;
}

bool Renderer::writePng(const std::filesystem::path& file, const Pixels& pixels,
                        std::string& error) {
    std::vector<std::uint8_t> png;
    // The encoder takes a plain C callback, so the lambda captures nothing and gets the vector
    // through context. It appends, as the data may arrive in several pieces.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::uint8_t*>(data);
        static_cast<std::vector<std::uint8_t>*>(context)->insert(
            static_cast<std::vector<std::uint8_t>*>(context)->end(), bytes, bytes + size);
    };
    // Four channels a pixel and the stride in bytes: a width of 1280 gives 5120.
    if (!stbi_write_png_to_func(append, &png, pixels.size.x, pixels.size.y, 4, pixels.rgba.data(),
                                pixels.size.x * 4)) {
        error = "cannot encode the screenshot " + file.string();
        return false;
    }
    // Written whole or not at all: a full disk is an error, never a cut-off picture.
    try {
        AtomicFile::write(file, png);
    } catch (const std::exception& e) {
        // A failed write is reported through error and false, like a failed encoding, instead of
        // reaching the caller as an exception.
        error = "cannot write the screenshot: " + std::string(e.what());
        return false;
    }
    return true;
}

}  // namespace wl
