#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"
#include "render/FontFace.h"
#include "render/GlMesh.h"
#include "render/GlProgram.h"
#include "render/TextureCache.h"

namespace wl {

class Engine;
class GameObject;
class Image;
class Log;
class RawImage;
class Text;

// Draws the UI over the world: every element active in the tree, parents before children,
// siblings in order; images, raw images and texts, faded by their canvas groups. Quads are
// batched by texture and drawn in one pass.
class UiRenderer {
public:
    // Without a readable font it still draws images and logs one error line.
    bool init(Log& log, const std::filesystem::path& fontFile);
    ~UiRenderer();

    void draw(const Engine& engine, glm::ivec2 screen);

private:
    struct Batch {
        GLuint texture = 0;
        bool glyphs = false;
        GLint first = 0;
        GLsizei count = 0;
    };

    void drawObject(GameObject& object, const UiRect& rect, float scale);
    void drawImage(const Image& image, const UiRect& rect, Color color);
    void drawRawImage(const RawImage& image, const UiRect& rect, Color color);
    void drawText(const Text& text, const UiRect& rect, float scale, Color color);
    void quad(glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh, Color color,
              GLuint texture, bool glyphs);

    std::optional<GlProgram> program_;
    std::optional<GlStream> stream_;
    std::optional<TextureCache> textures_;
    std::optional<FontFace> font_;
    GLuint fontTexture_ = 0;
    GLint screenUniform_ = -1;
    GLint glyphsUniform_ = -1;
    std::vector<float> floats_;
    std::vector<Batch> batches_;
};

}  // namespace wl
