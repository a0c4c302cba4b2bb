#pragma once

#include <stb/stb_truetype.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wl {

// A TrueType font baked into a coverage atlas (one byte a pixel) for Latin-1, at a size large
// enough that scaled-down text stays crisp. Sizes and positions are in screen pixels, y up.
class FontFace {
public:
    struct Glyph {
        float x0, y0, x1, y1;  // quad relative to the pen on the baseline, y up
        float u0, v0, u1, v1;
        float advance;
    };

    // Null, with ERROR set, when the file cannot be read or is no font.
    static std::optional<FontFace> load(const std::filesystem::path& file, std::string& error);

    int atlasSize() const { return kAtlasSize; }
    const std::vector<uint8_t>& atlas() const { return atlas_; }

    // The glyph of CODEPOINT at PIXELS high; characters outside the atlas draw as '?'.
    Glyph glyph(char32_t codepoint, float pixels) const;
    float advance(char32_t codepoint, float pixels) const {
        return glyph(codepoint, pixels).advance;
    }
    float ascent(float pixels) const { return ascent_ * pixels / kBakedPixels; }
    float lineHeight(float pixels) const { return lineHeight_ * pixels / kBakedPixels; }

private:
    static constexpr int kAtlasSize = 1024;
    static constexpr float kBakedPixels = 48;
    static constexpr int kFirst = 32;
    static constexpr int kCount = 256 - 32;

    std::vector<uint8_t> atlas_;
    std::vector<stbtt_packedchar> chars_;
    float ascent_ = 0;
    float lineHeight_ = 0;
};

}  // namespace wl
