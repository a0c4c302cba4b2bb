#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace wl {

// Where a texture is solid, in its texture coordinates (v = 0 on its first row): a band of
// columns, each opaque from top to bottom, and a band of rows, each opaque from end to end. A
// sample of the full-size level, filtered between neighbouring texels, is fully opaque anywhere
// in either band (a rounded panel's cross: all of it but the corners). What a quad shows there
// hides whatever lies beneath, so it can be drawn without blending and what lies beneath
// need not be drawn at all.
struct SolidRegion {
    struct Band {
        float low = 1, high = 0;  // empty unless low < high
        bool empty() const { return !(low < high); }
        bool holds(float a, float b) const { return !empty() && a >= low && b <= high; }
    };
    Band columns;  // u
    Band rows;     // v
    // Every texel inside the bands is plain white: a quad's colour alone is what shows there.
    bool white = false;

    // Of WIDTH x HEIGHT RGBA pixels, rows from the top.
    static SolidRegion of(int width, int height, const uint8_t* rgba);
    // Of the texture's every level as it is uploaded (TextureUpload): entry K is where levels 0
    // to K are all solid, which is what a quad drawn smaller than the texture reads from.
    static std::vector<SolidRegion> ofLevels(int width, int height, const uint8_t* rgba);
    // Solid in this and in OTHER.
    SolidRegion within(const SolidRegion& other) const;
};

}  // namespace wl
