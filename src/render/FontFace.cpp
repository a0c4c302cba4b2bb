/*
 * Loads a font file and packs its glyphs into one atlas on demand. load() reads the file, opens a
 * packing context over the atlas and computes the line metrics. After that glyph() asks baked()
 * for a character, which bakes it on first use or falls back to '?'. Each successful bake raises a
 * flag that takeAtlasChange() reads and clears.
 */
#include "render/FontFace.h"

#include "engine/core/WholeFile.h"

namespace wl {

// info and pack keep pointers into bytes and the atlas. Source lives on the heap, so moving a
// FontFace leaves those addresses unchanged.
struct FontFace::Source {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    stbtt_pack_context pack{};
    bool packing = false;

    ~Source() {
        // PackEnd frees what PackBegin allocated, so it runs only if the begin succeeded.
        if (packing) stbtt_PackEnd(&pack);
    }
};

// These members are defined here because unique_ptr needs the complete Source type to destroy it.
FontFace::FontFace() : source_(std::make_unique<Source>()) {}
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;
FontFace::~FontFace() = default;

std::optional<FontFace> FontFace::load(const std::filesystem::path& file, std::string& error) {
    const WholeFile::Contents contents = WholeFile::read(file, kMaxFontBytes);
    if (!contents.ok()) {
        error = "the font " + file.string() + " " + contents.error;
        return std::nullopt;
    }
    FontFace face;
    Source& source = *face.source_;
    source.bytes.assign(contents.bytes.begin(), contents.bytes.end());
    // The font header takes 12 bytes; a shorter file is rejected before stb reads past its end.
    const int offset =
        source.bytes.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(source.bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&source.info, source.bytes.data(), offset)) {
        error = file.string() + " is not a TrueType font";
        return std::nullopt;
    }
    // The atlas vector never grows, so the packing context may keep pointing into it.
    face.atlas_.assign(size_t(kAtlasSize) * kAtlasSize, 0);
    if (!stbtt_PackBegin(&source.pack, face.atlas_.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr)) {
        error = "cannot bake the font " + file.string();
        return std::nullopt;
    }
    source.packing = true;
    // Twice the resolution each way keeps large titles sharp from one baked size.
    stbtt_PackSetOversampling(&source.pack, 2, 2);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&source.info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&source.info, kBakedPixels);
    face.ascent_ = float(ascent) * scale;
    // descent is negative for depth below the baseline, so subtracting it adds to the height.
    face.lineHeight_ = float(ascent - descent + gap) * scale;
    return face;
}

bool FontFace::takeAtlasChange() {
    const bool changed = atlasChanged_;
    atlasChanged_ = false;
    return changed;
}

bool FontFace::bake(char32_t codepoint) {
    // Glyph index 0 means the font lacks the character. Returning false lets baked() substitute
    // '?' for it.
    if (!stbtt_FindGlyphIndex(&source_->info, int(codepoint))) return false;
    stbtt_packedchar packed{};
    if (!stbtt_PackFontRange(&source_->pack, source_->bytes.data(), 0, kBakedPixels, int(codepoint),
                             1, &packed))
        return false;
    chars_[codepoint] = packed;
    atlasChanged_ = true;
    return true;
}

// Returns null only when '?' itself cannot be baked; the check for '?' is also what ends the
// recursion.
const stbtt_packedchar* FontFace::baked(char32_t codepoint) {
    if (auto it = chars_.find(codepoint); it != chars_.end()) return &it->second;
    if (bake(codepoint)) return &chars_[codepoint];
    if (codepoint == U'?') return nullptr;
    // Remembered as '?', so a missing character is looked up in the font only once.
    const stbtt_packedchar* fallback = baked(U'?');
    if (!fallback) return nullptr;
    const stbtt_packedchar copy = *fallback;
    return &(chars_[codepoint] = copy);
}

FontFace::Glyph FontFace::glyph(char32_t codepoint, float pixels) {
    const stbtt_packedchar* packed = baked(codepoint);
    if (!packed) return {0, 0, 0, 0, 0, 0, 0, 0, 0};
    float x = 0, y = 0;
    stbtt_aligned_quad q;
    // The pen starts at 0, so the quad comes out relative to it, and x ends up holding the
    // advance. The final 0 turns off snapping to whole pixels.
    stbtt_GetPackedQuad(packed, kAtlasSize, kAtlasSize, 0, &x, &y, &q, 0);
    // Text 24 pixels high uses half of the 48-pixel measurements.
    const float s = pixels / kBakedPixels;
    // stb measures y downwards from the baseline.
    return {q.x0 * s, -q.y1 * s, q.x1 * s, -q.y0 * s, q.s0, q.t1, q.s1, q.t0, x * s};
}

}  // namespace wl
