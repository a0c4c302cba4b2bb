#include "render/FontFace.h"

#include <fstream>
#include <iterator>

namespace wl {

std::optional<FontFace> FontFace::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the font " + file.string();
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (bytes.size() < 12 || offset < 0 || !stbtt_InitFont(&info, bytes.data(), offset)) {
        error = file.string() + " is not a TrueType font";
        return std::nullopt;
    }
    FontFace face;
    face.atlas_.assign(size_t(kAtlasSize) * kAtlasSize, 0);
    face.chars_.resize(kCount);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, face.atlas_.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr)) {
        error = "cannot bake the font " + file.string();
        return std::nullopt;
    }
    stbtt_PackSetOversampling(&pack, 2, 2);
    const int packed = stbtt_PackFontRange(&pack, bytes.data(), 0, kBakedPixels, kFirst, kCount,
                                           face.chars_.data());
    stbtt_PackEnd(&pack);
    if (!packed) {
        error = "the font " + file.string() + " does not fit its atlas";
        return std::nullopt;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedPixels);
    face.ascent_ = float(ascent) * scale;
    face.lineHeight_ = float(ascent - descent + gap) * scale;
    return face;
}

FontFace::Glyph FontFace::glyph(char32_t codepoint, float pixels) const {
    if (codepoint < char32_t(kFirst) || codepoint >= char32_t(kFirst + kCount)) codepoint = U'?';
    float x = 0, y = 0;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(chars_.data(), kAtlasSize, kAtlasSize, int(codepoint) - kFirst, &x, &y, &q,
                        0);
    const float s = pixels / kBakedPixels;
    // stb measures y downwards from the baseline.
    return {q.x0 * s, -q.y1 * s, q.x1 * s, -q.y0 * s, q.s0, q.t1, q.s1, q.t0, x * s};
}

}  // namespace wl
