#pragma once

#include <array>

#include <epoxy/gl.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"
#include "render/FontFace.h"
#include "render/GlProgram.h"
#include "render/GlStream.h"
#include "render/TextureCache.h"
#include "render/UiQuad.h"

namespace wl {

class Engine;
class GameObject;
class Image;
class Log;
class RawImage;
class Text;

// Draws the UI over the world: every element active in the tree, parents before children,
// siblings in order; images, raw images and texts, faded by their canvas groups. Quads are
// batched by texture and drawn in one pass. Where an image is solid (its colour opaque, its
// texture opaque there, as most of a rounded panel is) it is drawn without blending, and what
// it covers of the UI before it is not drawn at all (UiOcclusion). A plain opaque image over the
// whole screen (a loading screen's backdrop) hides the world and whatever UI came before it: the
// frame then starts from a clear in its colour instead of drawing all of that. A plain black
// see-through image over the whole screen (a dialog's dim) is not drawn either: what lies beneath
// it, the world and the UI before it, is darkened as it is drawn (worldTint), which on a CPU
// rasteriser saves a pass over every pixel.
class UiRenderer {
public:
    UiRenderer();
    // Without a readable font it still draws images and logs one error line.
    void init(Log& log, const std::filesystem::path& fontFile);
    ~UiRenderer();

    // Lays the UI out into quads for this frame.
    void prepare(const Engine& engine, glm::ivec2 screen);
    // The colour of the last opaque full-screen plain image prepared, if there is one.
    std::optional<Color> backdrop() const { return backdrop_; }
    // How much the world is darkened by the dims above it: 1 for not at all.
    float worldTint() const { return worldTint_; }
    // Where opaque UI hides the world (screen pixels, origin lower-left): nothing the world
    // draws there is seen.
    const std::vector<UiRect>& hidden() const { return hidden_; }
    // Draws the prepared quads (those after the backdrop, when there is one).
    void draw(glm::ivec2 screen);

private:
    struct Batch {
        GLuint texture = 0;
        UiQuad::Fill fill = UiQuad::Fill::Texture;
        bool opaque = false;
        bool magnified = false;
        GLint first = 0;
        GLsizei count = 0;
    };

    void drawObject(GameObject& object, const UiRect& rect, float scale);
    void drawImage(const Image& image, const UiRect& rect, Color color);
    void drawRawImage(const RawImage& image, const UiRect& rect, Color color);
    void drawText(const Text& text, const UiRect& rect, float scale, Color color);
    // TEXTURE is null for a glyph of the font's atlas.
    void quad(glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh, Color color,
              const TextureCache::Texture* texture);
    bool plain(const UiQuad& quad) const;
    void foldDims();
    void batchQuads(const std::vector<UiQuad>& shown);
    void uploadAtlas();
    GlProgram& programFor(UiQuad::Fill fill);

    Log* log_ = nullptr;
    // One program for each way a pixel is coloured, so that none pays for another's work.
    GlProgram textured_, glyphs_, flat_;
    // The UI's vertices go to the next of a few buffers whenever they change (an animation), so
    // a write never waits for a frame still being drawn from the buffer; a still UI keeps its.
    static constexpr size_t kStreams = 3;
    std::array<std::optional<GlStream>, kStreams> streams_;
    size_t stream_ = 0;
    std::optional<TextureCache> textures_;
    std::optional<FontFace> font_;
    GLuint fontTexture_ = 0;
    // Samples the full-size level alone, for textures drawn magnified: what their mipmapped
    // filter reads there too, without the level-of-detail work that costs a CPU rasteriser.
    // It clamps at the edges, as every texture of the UI does (TextureCache).
    GLuint magnifiedSampler_ = 0;
    glm::vec2 screen_{0, 0};
    std::vector<float> floats_;
    std::vector<Batch> batches_;
    std::optional<Color> backdrop_;
    size_t firstShown_ = 0;  // the first quad after the backdrop
    struct Dim {
        size_t quadsBefore;  // the quads laid out before it, which it darkens
        float keep;          // 1 - its opacity
    };
    std::vector<Dim> dims_;
    std::vector<UiQuad> quads_;  // in the order they were laid out, split where solid
    std::vector<UiRect> hidden_;
    float worldTint_ = 1;
};

}  // namespace wl
