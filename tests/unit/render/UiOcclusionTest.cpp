/*
 * Checks how UI quads are cut into opaque and see-through parts, and how opaque quads then remove
 * what they cover. Split parts are tested against the solid regions computed from a texture's
 * pixels, one region per level. The helpers compare areas, overlaps and texture mapping, so the
 * tests pin down what the pieces must add up to without fixing each cut's exact position.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "engine/ui/Sprite.h"
#include "render/UiOcclusion.h"

namespace wl {
namespace {

constexpr unsigned kTexture = 7;

// An image quad over [LOW, HIGH] showing its whole texture, rows from the top.
UiQuad image(glm::vec2 low, glm::vec2 high, float alpha = 1) {
    UiQuad quad;
    quad.low = low;
    quad.high = high;
    // The v coordinate runs backwards, 1 at the low edge and 0 at the high edge, so code that cuts
    // or compares these quads must not assume uvLow is the smaller corner.
    quad.uvLow = {0, 1};
    quad.uvHigh = {1, 0};
    quad.color = {0.2f, 0.4f, 0.6f, alpha};
    quad.texture = kTexture;
    return quad;
}

std::vector<SolidRegion> roundedLevels() {
    const SpritePtr rounded = Sprite::builtIn("rounded");
    return SolidRegion::ofLevels(rounded->width, rounded->height, rounded->pixels.data());
}

float area(const std::vector<UiQuad>& quads) {
    float sum = 0;
    for (const UiQuad& q : quads) sum += q.size().x * q.size().y;
    return sum;
}

// Each part maps screen to texture coordinates as WHOLE does.
void expectSameMapping(const UiQuad& whole, const UiQuad& part) {
    // The mapping is linear along each axis, so agreement at two opposite corners means agreement
    // over the whole part.
    for (glm::vec2 corner : {part.low, part.high}) {
        const glm::vec2 t = (corner - whole.low) / whole.size();
        const glm::vec2 expected = whole.uvLow + (whole.uvHigh - whole.uvLow) * t;
        const glm::vec2 got = corner == part.low ? part.uvLow : part.uvHigh;
        EXPECT_NEAR(got.x, expected.x, 1e-5);
        EXPECT_NEAR(got.y, expected.y, 1e-5);
    }
}

bool overlap(const UiQuad& a, const UiQuad& b) {
    // The comparisons are strict, so parts that merely share an edge, as neighbouring pieces of a
    // split do, don't count as overlapping.
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

TEST(UiOcclusionTest, ALargeRoundedPanelIsOpaqueAndFlatButForItsCorners) {
    const UiQuad panel = image({260.3f, 60.6f}, {1020.3f, 660.6f});
    std::vector<UiQuad> parts;
    UiOcclusion::split(panel, roundedLevels(), {64, 64}, parts);
    ASSERT_EQ(parts.size(), 7u);  // a band across, and three pieces above it and below it
    // Together with the overlap check below, an equal total area shows that the parts leave no
    // gap: 760 * 600 = 456000, with 1 allowed for float rounding.
    EXPECT_NEAR(area(parts), 760 * 600, 1);
    int corners = 0;
    for (const UiQuad& part : parts) {
        expectSameMapping(panel, part);
        EXPECT_EQ(part.color, panel.color);
        if (part.opaque) {
            EXPECT_EQ(part.fill, UiQuad::Fill::Flat);
        } else {
            ++corners;
            EXPECT_EQ(part.fill, UiQuad::Fill::Texture);
            // Keeps the blended pieces small: each corner must be under 190 by 150 here, a quarter
            // of the panel along each axis.
            EXPECT_LT(part.size().x, 0.25f * 760);
            EXPECT_LT(part.size().y, 0.25f * 600);
        }
        for (const UiQuad& other : parts) EXPECT_TRUE(&other == &part || !overlap(part, other));
    }
    EXPECT_EQ(corners, 4);
}

TEST(UiOcclusionTest, AButtonDrawnSmallerThanItsTextureIsSolidWhereTheSmallerLevelIsToo) {
    const std::vector<SolidRegion> levels = roundedLevels();
    // Vertically that is 64 / 56, about 1.14 texels per pixel, so drawing may read the next
    // smaller level too, and an opaque part has to be solid there as well.
    const UiQuad button = image({100, 100}, {280, 156});  // 64 texels over 56 pixels
    std::vector<UiQuad> parts;
    UiOcclusion::split(button, levels, {64, 64}, parts);
    ASSERT_EQ(parts.size(), 7u);
    EXPECT_NEAR(area(parts), 180 * 56, 1e-2);
    for (const UiQuad& part : parts) {
        if (!part.opaque) continue;
        // Inside level 1's band (the narrower) down the middle, or across it.
        const glm::vec2 uvLow = glm::min(part.uvLow, part.uvHigh);
        // Taken by min and max since v runs backwards. The 1e-5 inset below keeps rounding at a
        // part's edge from failing the check.
        const glm::vec2 uvHigh = glm::max(part.uvLow, part.uvHigh);
        EXPECT_TRUE(levels[1].columns.holds(uvLow.x + 1e-5f, uvHigh.x - 1e-5f) ||
                    levels[1].rows.holds(uvLow.y + 1e-5f, uvHigh.y - 1e-5f));
    }
}

TEST(UiOcclusionTest, WhatIsNotSurelySolidIsLeftWhole) {
    const std::vector<SolidRegion> rounded = roundedLevels();
    struct Case {
        const char* what;
        UiQuad quad;
    };
    // Large and with full alpha, so its fill kind alone is what must keep it from being split.
    UiQuad glyph = image({0, 0}, {300, 300});
    glyph.fill = UiQuad::Fill::Glyph;
    const Case cases[] = {
        {"see-through", image({0, 0}, {300, 300}, 0.99f)},
        {"drawn so small that it reads levels solid nowhere", image({0, 0}, {3, 3})},
        {"a glyph", glyph},
    };
    for (const Case& c : cases) {
        std::vector<UiQuad> parts;
        UiOcclusion::split(c.quad, rounded, {64, 64}, parts);
        // The quad must still come out once, uncut and blended; dropping it would lose it from the
        // screen.
        ASSERT_EQ(parts.size(), 1u) << c.what;
        EXPECT_FALSE(parts[0].opaque) << c.what;
        EXPECT_EQ(parts[0].low, c.quad.low) << c.what;
        EXPECT_EQ(parts[0].high, c.quad.high) << c.what;
    }
}

TEST(UiOcclusionTest, ATextureOpaqueEverywhereIsOpaqueAtAnySize) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 64 * 64; ++i) pixels.insert(pixels.end(), {200, 10, 10, 255});
    const std::vector<SolidRegion> solid = SolidRegion::ofLevels(64, 64, pixels.data());
    std::vector<UiQuad> parts;
    // Drawn at 32 by 16, the texture is shrunk 2 times across and 4 times down, yet with no
    // see-through texel at any level the quad needs no cutting.
    UiOcclusion::split(image({10, 10}, {42, 26}), solid, {64, 64}, parts);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_TRUE(parts[0].opaque);
    EXPECT_EQ(parts[0].fill, UiQuad::Fill::Texture);  // red, so still read from the texture
    EXPECT_EQ(parts[0].uvLow, glm::vec2(0, 1));
    EXPECT_EQ(parts[0].uvHigh, glm::vec2(1, 0));
}

TEST(UiOcclusionTest, APartCoveredByALaterOpaqueQuadIsCutAway) {
    UiQuad cover = image({100, 100}, {300, 200});
    cover.opaque = true;
    const UiQuad under = image({50.5f, 150}, {150.5f, 250});  // its lower right under the cover
    // Has the same rectangle as the quad drawn after the cover, so only the position in the list
    // decides which of the two survives.
    const UiQuad hidden = image({120, 120}, {200, 180});      // wholly under it
    const UiQuad above = image({120, 120}, {200, 180});       // drawn after it
    UiQuad thin = image({0, 0}, {1000, 20});                  // see-through, it hides nothing
    thin.color.a = 0.5f;
    // The list is in drawing order, so a quad can be hidden only by ones after it. The cover's
    // area, 200 * 100 = 20000, is well over the 48 * 48 = 2304 passed as the limit.
    const std::vector<UiQuad> shown =
        UiOcclusion::hideCovered({under, hidden, cover, above, thin}, 48 * 48);
    float underArea = 0;
    int covers = 0, aboves = 0, thins = 0;
    for (const UiQuad& q : shown) {
        if (q.opaque) {
            ++covers;
        } else if (q.low == above.low && q.high == above.high) {
            ++aboves;
        } else if (q.low == thin.low && q.high == thin.high) {
            ++thins;
        } else {
            EXPECT_FALSE(overlap(q, cover));
            expectSameMapping(under, q);
            underArea += q.size().x * q.size().y;
        }
    }
    EXPECT_EQ(covers, 1);
    // The hidden quad would be counted here too, having the same corners, so exactly one means
    // that it was removed and the later one kept.
    EXPECT_EQ(aboves, 1);
    EXPECT_EQ(thins, 1);
    // The cover takes x from 100 to 150.5 and y from 150 to 200, which is 50.5 * 50 = 2525 of the
    // 10000.
    EXPECT_NEAR(underArea, 100 * 100 - 50.5f * 50, 1e-2);
    // Drawing order kept: what came before the cover still comes before it.
    EXPECT_TRUE(shown.back().low == thin.low);
}

TEST(UiOcclusionTest, ASmallOpaqueQuadCutsNothing) {
    UiQuad dot = image({100, 100}, {120, 120});
    dot.opaque = true;
    const UiQuad under = image({90, 90}, {130, 130});
    // The dot's area is 20 * 20 = 400, below the limit of 2304, so the quad under it stays in one
    // piece although its middle is covered.
    const std::vector<UiQuad> shown = UiOcclusion::hideCovered({under, dot}, 48 * 48);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].low, under.low);
    EXPECT_EQ(shown[0].high, under.high);
}

}  // namespace
}  // namespace wl
