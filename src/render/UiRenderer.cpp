#include "render/UiRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "render/Shaders.h"
#include "render/TextLayout.h"
#include "render/TextureUpload.h"
#include "render/UiOcclusion.h"

namespace wl {

namespace {

Color faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// A button shows whether it can be pressed and whether a finger is on it.
Color buttonTint(const GameObject& object, Color c) {
    const auto* button = object.getComponent<Button>();
    if (!button || !button->enabled()) return c;
    if (!button->interactable || !CanvasGroup::interactableAt(object))
        return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a * 0.5f};
    if (button->held()) return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a};
    return c;
}

// Opaque parts smaller than this (square pixels) are not worth cutting around: every cut adds
// triangles, and a small part hides few pixels.
constexpr float kSmallestCover = 48 * 48;

}  // namespace

UiRenderer::UiRenderer()
    : textured_("ui", shaders::kUiVertex, shaders::kUiFragment),
      glyphs_("ui", shaders::kUiVertex, shaders::kUiFragment, "#define GLYPHS\n"),
      flat_("ui", shaders::kUiVertex, shaders::kUiFragment, "#define FLAT\n") {}

void UiRenderer::init(Log& log, const std::filesystem::path& fontFile) {
    log_ = &log;
    for (auto& stream : streams_) stream.emplace(std::initializer_list<int>{2, 2, 4});
    textures_.emplace();
    glGenSamplers(1, &magnifiedSampler_);
    glSamplerParameteri(magnifiedSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(magnifiedSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(magnifiedSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(magnifiedSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    std::string error;
    font_ = FontFace::load(fontFile, error);
    if (!font_) {
        log.error("renderer: " + error + "; texts are not drawn (set render.font)");
        return;
    }
    glGenTextures(1, &fontTexture_);
}

UiRenderer::~UiRenderer() {
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
    if (magnifiedSampler_) glDeleteSamplers(1, &magnifiedSampler_);
}

void UiRenderer::prepare(const Engine& engine, glm::ivec2 screen) {
    quads_.clear();
    batches_.clear();
    hidden_.clear();
    backdrop_.reset();
    firstShown_ = 0;
    dims_.clear();
    worldTint_ = 1;
    screen_ = glm::vec2(screen);
    const UiLayout layout(screen);
    for (const UiNode& node : layout.layout(engine.roots()))
        drawObject(*node.object, node.rect, node.scale);
    foldDims();
    const std::vector<UiQuad> laid(quads_.begin() + std::ptrdiff_t(firstShown_), quads_.end());
    const std::vector<UiQuad> shown = UiOcclusion::hideCovered(laid, kSmallestCover);
    for (const UiQuad& quad : laid)
        if (quad.opaque && quad.size().x * quad.size().y >= kSmallestCover)
            hidden_.push_back({quad.low, quad.size()});
    batchQuads(shown);
    textures_->collect();
}

GlProgram& UiRenderer::programFor(UiQuad::Fill fill) {
    switch (fill) {
        case UiQuad::Fill::Glyph:
            return glyphs_;
        case UiQuad::Fill::Flat:
            return flat_;
        case UiQuad::Fill::Texture:
            break;
    }
    return textured_;
}

void UiRenderer::draw(glm::ivec2 screen) {
    if (batches_.empty()) return;
    if (font_ && font_->takeAtlasChange()) uploadAtlas();
    if (!streams_[stream_]->holds(floats_)) {
        stream_ = (stream_ + 1) % kStreams;
        streams_[stream_]->upload(floats_);
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    GlProgram* current = nullptr;
    std::optional<bool> blending;
    bool sampling = false;  // the magnified sampler bound
    for (const Batch& batch : batches_) {
        GlProgram& program = programFor(batch.fill);
        if (&program != current) {
            if (!program.use(*log_)) continue;
            glUniform2f(program.uniform("uScreen"), float(screen.x), float(screen.y));
            current = &program;
        }
        // An opaque part sets its pixels outright: the same as blending it, without reading
        // what lies beneath.
        if (blending != !batch.opaque) {
            blending = !batch.opaque;
            if (*blending)
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
        }
        if (batch.fill != UiQuad::Fill::Flat) glBindTexture(GL_TEXTURE_2D, batch.texture);
        if (batch.fill == UiQuad::Fill::Texture && batch.magnified != sampling) {
            sampling = batch.magnified;
            glBindSampler(0, sampling ? magnifiedSampler_ : 0);
        }
        streams_[stream_]->draw(batch.first, batch.count);
    }
    if (sampling) glBindSampler(0, 0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// The atlas only grows by glyphs baked this frame; uploaded whole. Glyphs are baked at the size
// they are drawn, so the atlas needs no smaller levels, and sampling it without them is cheaper.
void UiRenderer::uploadAtlas() {
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    TextureUpload::singleLevel(font_->atlasSize(), font_->atlasSize(), 1, font_->atlas().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UiRenderer::drawObject(GameObject& object, const UiRect& rect, float scale) {
    const float alpha = CanvasGroup::alphaAt(object);
    if (alpha <= 0) return;
    for (Component* c : object.components()) {
        if (!c->enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(c))
            drawImage(*image, rect, buttonTint(object, faded(image->color, alpha)));
        else if (auto* raw = dynamic_cast<RawImage*>(c))
            drawRawImage(*raw, rect, buttonTint(object, faded(raw->color, alpha)));
        else if (auto* text = dynamic_cast<Text*>(c))
            drawText(*text, rect, scale, faded(text->color, alpha));
    }
}

void UiRenderer::drawImage(const Image& image, const UiRect& rect, Color color) {
    glm::vec2 low = rect.min, high = rect.max();
    if (image.preserveAspect && image.sprite && image.sprite->height > 0 && rect.size.y > 0) {
        const float spriteAspect = float(image.sprite->width) / float(image.sprite->height);
        glm::vec2 size = rect.size;
        if (size.x / size.y > spriteAspect)
            size.x = size.y * spriteAspect;
        else
            size.y = size.x / spriteAspect;
        low = rect.center() - size * 0.5f;
        high = low + size;
    }
    // Rows of a sprite run from the top, so v = 0 is the quad's upper edge.
    glm::vec2 uvLow(0, 1), uvHigh(1, 0);
    const float fill = image.clampedFill();
    if (fill <= 0) return;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        high.x = low.x + (high.x - low.x) * fill;
        uvHigh.x = fill;
    } else {
        high.y = low.y + (high.y - low.y) * fill;
        uvHigh.y = 1 - fill;
    }
    quad(low, high, uvLow, uvHigh, color, &textures_->texture(image.sprite));
}

void UiRenderer::drawRawImage(const RawImage& image, const UiRect& rect, Color color) {
    quad(rect.min, rect.max(), {0, 1}, {1, 0}, color, &textures_->texture(image.texture));
}

void UiRenderer::drawText(const Text& text, const UiRect& rect, float scale, Color color) {
    if (!font_ || text.text.empty() || text.fontSize <= 0) return;
    const float pixels = float(text.fontSize) * scale;
    const std::u32string chars = decodeUtf8(text.text);
    const auto advance = [&](char32_t c) { return font_->advance(c, pixels); };
    const std::vector<TextLine> lines = layoutLines(chars, std::max(rect.size.x, pixels), advance);
    const float lineHeight = font_->lineHeight(pixels);
    const float total = lineHeight * float(lines.size());
    float top = rect.max().y;
    if (text.alignment.vertical == TextAlignment::Vertical::Middle)
        top = rect.center().y + total / 2;
    else if (text.alignment.vertical == TextAlignment::Vertical::Lower)
        top = rect.min.y + total;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        float x = rect.min.x;
        if (text.alignment.horizontal == TextAlignment::Horizontal::Center)
            x = rect.center().x - line.width / 2;
        else if (text.alignment.horizontal == TextAlignment::Horizontal::Right)
            x = rect.max().x - line.width;
        const float baseline = top - font_->ascent(pixels) - lineHeight * float(i);
        for (size_t k = line.begin; k < line.end; ++k) {
            const FontFace::Glyph g = font_->glyph(chars[k], pixels);
            if (chars[k] != U' ')
                quad({x + g.x0, baseline + g.y0}, {x + g.x1, baseline + g.y1}, {g.u0, g.v0},
                     {g.u1, g.v1}, color, nullptr);
            x += g.advance;
        }
    }
}

void UiRenderer::quad(glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh, Color color,
                      const TextureCache::Texture* texture) {
    if (color.a <= 0) return;
    // Cut to the screen: a rasteriser on the CPU pays dearly for the parts of a large quad
    // outside it (a dialog's dim sliding in is three screens tall).
    const glm::vec2 size = high - low;
    if (size.x <= 0 || size.y <= 0) return;
    UiQuad laid;
    laid.low = low;
    laid.high = high;
    laid.uvLow = uvLow;
    laid.uvHigh = uvHigh;
    laid.color = color;
    laid.texture = texture ? texture->id : fontTexture_;
    laid.fill = !texture                               ? UiQuad::Fill::Glyph
                : texture->id == textures_->white().id ? UiQuad::Fill::Flat
                                                       : UiQuad::Fill::Texture;
    if (laid.fill == UiQuad::Fill::Texture) {
        const glm::vec2 density = glm::abs(uvHigh - uvLow) * texture->texels / size;
        laid.magnified = density.x <= 1 && density.y <= 1;
    }
    const glm::vec2 cutLow = glm::max(low, glm::vec2(0.0f));
    const glm::vec2 cutHigh = glm::min(high, screen_);
    if (cutLow.x >= cutHigh.x || cutLow.y >= cutHigh.y) return;
    laid = laid.cut(cutLow, cutHigh);
    const bool covers = cutLow == glm::vec2(0.0f) && cutHigh == screen_;
    if (covers && plain(laid) && color.a < 1 && color.r == 0 && color.g == 0 && color.b == 0) {
        // A dim: folded into what lies beneath it.
        dims_.push_back({quads_.size(), 1 - color.a});
        return;
    }
    if (texture)
        UiOcclusion::split(laid, texture->solid, texture->texels, quads_);
    else
        quads_.push_back(laid);
    if (covers && plain(laid) && color.a >= 1) {
        // A backdrop: the frame starts from a clear in its colour, which hides what came
        // before it, dims included.
        backdrop_ = color;
        firstShown_ = quads_.size();
        dims_.clear();
    }
}

bool UiRenderer::plain(const UiQuad& quad) const {
    return quad.fill == UiQuad::Fill::Flat;
}

// Quads are drawn in batches of one program, texture and blending. A quad joins the last batch
// of its kind when it overlaps nothing queued in the batches after that one (so moving it
// earlier changes no pixel); a button's image and label then make two batches for all the
// buttons of a panel rather than two each, which saves a CPU rasteriser most of a draw's fixed
// cost.
void UiRenderer::batchQuads(const std::vector<UiQuad>& shown) {
    struct Gathered {
        Batch kind;
        std::vector<size_t> quads;
        glm::vec2 low, high;  // around every quad of the batch
    };
    const auto overlaps = [](glm::vec2 aLow, glm::vec2 aHigh, glm::vec2 bLow, glm::vec2 bHigh) {
        return aLow.x < bHigh.x && bLow.x < aHigh.x && aLow.y < bHigh.y && bLow.y < aHigh.y;
    };
    const auto sameKind = [](const Batch& batch, const UiQuad& quad) {
        return batch.fill == quad.fill && batch.opaque == quad.opaque &&
               batch.magnified == quad.magnified &&
               (quad.fill == UiQuad::Fill::Flat || batch.texture == quad.texture);
    };
    std::vector<Gathered> gathered;
    for (size_t q = 0; q < shown.size(); ++q) {
        const UiQuad& quad = shown[q];
        size_t target = gathered.size();
        for (size_t b = gathered.size(); b-- > 0;) {
            Gathered& batch = gathered[b];
            if (sameKind(batch.kind, quad)) {
                target = b;
                break;
            }
            if (!overlaps(quad.low, quad.high, batch.low, batch.high)) continue;
            const bool blocked = std::any_of(batch.quads.begin(), batch.quads.end(), [&](size_t i) {
                return overlaps(quad.low, quad.high, shown[i].low, shown[i].high);
            });
            if (blocked) break;
        }
        if (target == gathered.size()) {
            Batch kind;
            kind.texture = quad.texture;
            kind.fill = quad.fill;
            kind.opaque = quad.opaque;
            kind.magnified = quad.magnified;
            gathered.push_back({kind, {}, quad.low, quad.high});
        }
        Gathered& batch = gathered[target];
        batch.quads.push_back(q);
        batch.low = glm::min(batch.low, quad.low);
        batch.high = glm::max(batch.high, quad.high);
    }
    floats_.clear();
    for (const Gathered& batch : gathered) {
        Batch drawn = batch.kind;
        drawn.first = GLint(floats_.size() / 8);
        drawn.count = GLsizei(batch.quads.size() * 6);
        batches_.push_back(drawn);
        for (size_t q : batch.quads) {
            const UiQuad& quad = shown[q];
            const glm::vec2 low = quad.low, high = quad.high, uvLow = quad.uvLow,
                            uvHigh = quad.uvHigh;
            const Color& c = quad.color;
            const float corners[6][4] = {
                {low.x, low.y, uvLow.x, uvLow.y},     {high.x, low.y, uvHigh.x, uvLow.y},
                {high.x, high.y, uvHigh.x, uvHigh.y}, {low.x, low.y, uvLow.x, uvLow.y},
                {high.x, high.y, uvHigh.x, uvHigh.y}, {low.x, high.y, uvLow.x, uvHigh.y}};
            for (const auto& v : corners)
                floats_.insert(floats_.end(), {v[0], v[1], v[2], v[3], c.r, c.g, c.b, c.a});
        }
    }
}

// Each quad takes the darkening of every dim laid out after it; the world, of all of them. A
// backdrop hides what came before it, dims included (quad() drops those).
void UiRenderer::foldDims() {
    if (dims_.empty()) return;
    float keep = 1;
    size_t next = dims_.size();
    for (size_t q = quads_.size(); q-- > firstShown_;) {
        while (next > 0 && dims_[next - 1].quadsBefore > q) keep *= dims_[--next].keep;
        if (keep == 1) continue;
        Color& c = quads_[q].color;
        c.r *= keep;
        c.g *= keep;
        c.b *= keep;
    }
    while (next > 0) keep *= dims_[--next].keep;
    worldTint_ = keep;
    if (backdrop_) {
        backdrop_->r *= keep;
        backdrop_->g *= keep;
        backdrop_->b *= keep;
    }
}

}  // namespace wl
