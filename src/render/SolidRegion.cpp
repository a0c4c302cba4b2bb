#include "render/SolidRegion.h"

#include <algorithm>
#include <functional>

#include "render/TextureUpload.h"

namespace wl {

namespace {

// Filtering reads the two texels either side of a sample: within [FIRST, LAST] of SIZE
// texels, a sample stays inside where it lies more than half a texel from an inner end (a
// quarter more, for the rounding of the rasteriser's coordinates). The texture's outer edges
// are clamped, so a band that reaches one reaches the coordinate's end.
SolidRegion::Band bandOf(int first, int last, int size) {
    constexpr float kMargin = 0.75f;
    if (first > last) return {};
    const float n = float(size);
    const float low = first == 0 ? 0.0f : (float(first) + kMargin) / n;
    const float high = last == size - 1 ? 1.0f : (float(last + 1) - kMargin) / n;
    return low < high ? SolidRegion::Band{low, high} : SolidRegion::Band{};
}

// The longest run of consecutive lines (0..COUNT-1) for which SOLID holds, as a band.
SolidRegion::Band longestRun(int count, const std::function<bool(int)>& solid) {
    int bestFirst = 0, bestLength = 0;
    for (int i = 0, run = 0; i < count; ++i) {
        run = solid(i) ? run + 1 : 0;
        if (run > bestLength) {
            bestLength = run;
            bestFirst = i - run + 1;
        }
    }
    return bandOf(bestFirst, bestFirst + bestLength - 1, count);
}

}  // namespace

SolidRegion SolidRegion::of(int width, int height, const uint8_t* rgba) {
    SolidRegion region;
    if (width <= 0 || height <= 0 || !rgba) return region;
    const auto alpha = [&](int x, int y) { return rgba[(size_t(y) * size_t(width) + x) * 4 + 3]; };
    const auto white = [&](int x, int y) {
        const uint8_t* p = &rgba[(size_t(y) * size_t(width) + x) * 4];
        return p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255;
    };
    const auto row = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (alpha(x, y) != 255) return false;
        return true;
    };
    const auto column = [&](int x) {
        for (int y = 0; y < height; ++y)
            if (alpha(x, y) != 255) return false;
        return true;
    };
    region.rows = longestRun(height, row);
    region.columns = longestRun(width, column);
    // White where a sample inside a band can read: the texels of its rows and columns, and
    // the one beyond each inner end, which a sample at the band's edge still touches.
    region.white = !region.rows.empty() || !region.columns.empty();
    const auto touched = [](const Band& band, int size, int i) {
        return !band.empty() && float(i) + 1 > band.low * float(size) - 0.5f &&
               float(i) < band.high * float(size) + 0.5f;
    };
    for (int y = 0; y < height && region.white; ++y)
        for (int x = 0; x < width && region.white; ++x)
            if ((touched(region.rows, height, y) || touched(region.columns, width, x)) &&
                !white(x, y))
                region.white = false;
    return region;
}

std::vector<SolidRegion> SolidRegion::ofLevels(int width, int height, const uint8_t* rgba) {
    std::vector<SolidRegion> levels;
    if (width <= 0 || height <= 0 || !rgba) return levels;
    std::vector<uint8_t> level(rgba, rgba + size_t(width) * size_t(height) * 4);
    levels.push_back(of(width, height, rgba));
    while (width > 1 || height > 1) {
        level = TextureUpload::halved(level, width, height, 4);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        levels.push_back(levels.back().within(of(width, height, level.data())));
    }
    return levels;
}

SolidRegion SolidRegion::within(const SolidRegion& other) const {
    const auto both = [](const Band& a, const Band& b) -> Band {
        if (a.empty() || b.empty()) return {};
        const Band band{std::max(a.low, b.low), std::min(a.high, b.high)};
        return band.empty() ? Band{} : band;
    };
    SolidRegion region;
    region.columns = both(columns, other.columns);
    region.rows = both(rows, other.rows);
    region.white = white && other.white && !(region.columns.empty() && region.rows.empty());
    return region;
}

}  // namespace wl
