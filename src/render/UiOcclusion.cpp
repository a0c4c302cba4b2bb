#include "render/UiOcclusion.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace wl {

namespace {

// The last level a quad drawn at DENSITY texels a pixel reads: none but the full size when it
// is drawn larger than the texture, else the two levels either side of its scale (a quarter
// of a level more, for the rasteriser's estimate of it).
size_t deepestLevel(glm::vec2 density) {
    const float scale = std::log2(std::max(density.x, density.y)) + 0.25f;
    return scale <= 0 ? 0 : size_t(scale) + 1;
}

struct Segment {
    float low, high;
    bool solid;
};

// The quad's extent on AXIS cut where its texture coordinate enters and leaves BAND; each
// piece wholly inside the band or wholly outside it.
std::vector<Segment> segments(const UiQuad& quad, int axis, const SolidRegion::Band& band) {
    const float low = quad.low[axis], high = quad.high[axis];
    const float uvLow = quad.uvLow[axis], uvHigh = quad.uvHigh[axis];
    const auto coordinate = [&](float p) {
        return uvLow + (uvHigh - uvLow) * (p - low) / (high - low);
    };
    std::vector<float> cuts = {low};
    if (!band.empty() && uvHigh != uvLow)
        for (float edge : {band.low, band.high}) {
            const float p = low + (edge - uvLow) / (uvHigh - uvLow) * (high - low);
            if (p > low && p < high) cuts.push_back(p);
        }
    cuts.push_back(high);
    std::sort(cuts.begin(), cuts.end());
    std::vector<Segment> out;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float middle = coordinate(0.5f * (cuts[i] + cuts[i + 1]));
        const bool solid = !band.empty() && middle >= band.low && middle <= band.high;
        if (!out.empty() && out.back().solid == solid)
            out.back().high = cuts[i + 1];
        else
            out.push_back({cuts[i], cuts[i + 1], solid});
    }
    return out;
}

// PART without COVER's rectangle, in up to four parts, into OUT.
void subtract(const UiQuad& part, glm::vec2 coverLow, glm::vec2 coverHigh,
              std::vector<UiQuad>& out) {
    const glm::vec2 low = glm::max(part.low, coverLow), high = glm::min(part.high, coverHigh);
    if (low.x >= high.x || low.y >= high.y) {
        out.push_back(part);
        return;
    }
    if (part.low.y < low.y) out.push_back(part.cut(part.low, {part.high.x, low.y}));
    if (high.y < part.high.y) out.push_back(part.cut({part.low.x, high.y}, part.high));
    if (part.low.x < low.x) out.push_back(part.cut({part.low.x, low.y}, {low.x, high.y}));
    if (high.x < part.high.x) out.push_back(part.cut({high.x, low.y}, {part.high.x, high.y}));
}

}  // namespace

void UiOcclusion::split(const UiQuad& quad, const std::vector<SolidRegion>& levels,
                        glm::vec2 texels, std::vector<UiQuad>& out) {
    if (quad.fill == UiQuad::Fill::Glyph || quad.color.a < 1 || levels.empty()) {
        out.push_back(quad);
        return;
    }
    const glm::vec2 density = glm::abs(quad.uvHigh - quad.uvLow) * texels / quad.size();
    const SolidRegion& solid = levels[std::min(deepestLevel(density), levels.size() - 1)];
    if (solid.columns.empty() && solid.rows.empty()) {
        out.push_back(quad);
        return;
    }
    const std::vector<Segment> across = segments(quad, 0, solid.columns);
    const std::vector<Segment> down = segments(quad, 1, solid.rows);
    const auto emit = [&](glm::vec2 low, glm::vec2 high, bool opaque) {
        UiQuad part = quad.cut(low, high);
        part.opaque = opaque;
        if (opaque && solid.white) part.fill = UiQuad::Fill::Flat;
        out.push_back(part);
    };
    for (const Segment& row : down) {
        if (row.solid) {
            emit({quad.low.x, row.low}, {quad.high.x, row.high}, true);
            continue;
        }
        for (const Segment& column : across)
            emit({column.low, row.low}, {column.high, row.high}, column.solid);
    }
}

std::vector<UiQuad> UiOcclusion::hideCovered(const std::vector<UiQuad>& quads,
                                             float smallestCover) {
    struct Cover {
        glm::vec2 low, high;
    };
    std::vector<Cover> covers;
    std::vector<UiQuad> kept, parts, next;
    // From the last drawn to the first: each quad is cut by the opaque ones after it.
    for (size_t i = quads.size(); i-- > 0;) {
        const UiQuad& quad = quads[i];
        parts.assign(1, quad);
        for (const Cover& cover : covers) {
            // Most covers miss the quad (and so each of its parts): nothing to cut.
            if (cover.low.x >= quad.high.x || quad.low.x >= cover.high.x ||
                cover.low.y >= quad.high.y || quad.low.y >= cover.high.y)
                continue;
            next.clear();
            for (const UiQuad& part : parts) subtract(part, cover.low, cover.high, next);
            parts.swap(next);
            if (parts.empty()) break;
        }
        kept.insert(kept.end(), parts.begin(), parts.end());
        const glm::vec2 size = quad.size();
        if (quad.opaque && size.x * size.y >= smallestCover)
            covers.push_back({quad.low, quad.high});
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

}  // namespace wl
