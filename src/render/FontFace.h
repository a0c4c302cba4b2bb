#pragma once

#include <stb/stb_truetype.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace wl {

// A TrueType font whose glyphs are baked into a coverage atlas (one byte a pixel) the first time
// they are asked for, at a size large enough that scaled-down text stays crisp: start-up pays
// for the few characters on the first screen, not for a whole character set. Sizes and
// positions are in screen pixels, y up.
class FontFace {
public:
    struct Glyph {
        float x0, y0, x1, y1;  // quad relative to the pen on the baseline, y up
        float u0, v0, u1, v1;
        float advance;
    };

    // The largest font file read; the biggest CJK fonts take about a third of it.
    static constexpr std::uintmax_t kMaxFontBytes = 64 << 20;

    // Null, with ERROR set, when the file cannot be read, is not a regular file of at most
    // kMaxFontBytes, or is no font.
    static std::optional<FontFace> load(const std::filesystem::path& file, std::string& error);
    FontFace(FontFace&&) noexcept;
    FontFace& operator=(FontFace&&) noexcept;
    ~FontFace();

    int atlasSize() const { return kAtlasSize; }
    const std::vector<uint8_t>& atlas() const { return atlas_; }
    // True once after glyphs were added to the atlas (its texture needs the new pixels).
    bool takeAtlasChange();

    // The glyph of CODEPOINT at PIXELS high; a character the font lacks (or that no longer
    // fits the atlas) draws as '?'.
    Glyph glyph(char32_t codepoint, float pixels);
    float advance(char32_t codepoint, float pixels) { return glyph(codepoint, pixels).advance; }
    float ascent(float pixels) const { return ascent_ * pixels / kBakedPixels; }
    float lineHeight(float pixels) const { return lineHeight_ * pixels / kBakedPixels; }

private:
    FontFace();
    const stbtt_packedchar* baked(char32_t codepoint);
    bool bake(char32_t codepoint);

    static constexpr int kAtlasSize = 1024;
    static constexpr float kBakedPixels = 48;

    struct Source;  // the font file and the open packing context
    std::unique_ptr<Source> source_;
    std::vector<uint8_t> atlas_;
    std::unordered_map<char32_t, stbtt_packedchar> chars_;
    bool atlasChanged_ = false;
    float ascent_ = 0;
    float lineHeight_ = 0;
};

}  // namespace wl
