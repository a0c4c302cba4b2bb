#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Sprite.h"
#include "render/SolidRegion.h"

namespace wl {
namespace {

// The texels a filtered sample at texture coordinate T reads along an axis of SIZE texels
// (clamped at the edges).
std::pair<int, int> taps(float t, int size) {
    const int first = int(std::floor(t * float(size) - 0.5f));
    return {std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1)};
}

// Every sample in a band, end to end across the other axis, reads opaque texels only.
void expectBandsSolid(const Sprite& sprite, const SolidRegion& region) {
    const auto alpha = [&](int x, int y) {
        return sprite.pixels[(size_t(y) * size_t(sprite.width) + size_t(x)) * 4 + 3];
    };
    constexpr int kSteps = 97;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const float along = float(j) / kSteps;
            if (!region.rows.empty()) {
                const float v = region.rows.low + (region.rows.high - region.rows.low) * i / kSteps;
                const auto [x0, x1] = taps(along, sprite.width);
                const auto [y0, y1] = taps(v, sprite.height);
                for (int x : {x0, x1})
                    for (int y : {y0, y1})
                        ASSERT_EQ(alpha(x, y), 255) << sprite.name << " row band at v " << v;
            }
            if (!region.columns.empty()) {
                const float u =
                    region.columns.low + (region.columns.high - region.columns.low) * i / kSteps;
                const auto [x0, x1] = taps(u, sprite.width);
                const auto [y0, y1] = taps(along, sprite.height);
                for (int x : {x0, x1})
                    for (int y : {y0, y1})
                        ASSERT_EQ(alpha(x, y), 255) << sprite.name << " column band at u " << u;
            }
        }
}

TEST(SolidRegionTest, EveryBuiltInSpriteIsSolidOnlyWhereASampleReadsOpaqueTexels) {
    for (const std::string& name : Sprite::builtInNames()) {
        const SpritePtr sprite = Sprite::builtIn(name);
        const SolidRegion region =
            SolidRegion::of(sprite->width, sprite->height, sprite->pixels.data());
        expectBandsSolid(*sprite, region);
        EXPECT_FALSE(region.everyLevel) << name;
    }
}

TEST(SolidRegionTest, ARoundedSquareIsSolidAcrossAllButItsCorners) {
    const SpritePtr rounded = Sprite::builtIn("rounded");
    const SolidRegion region =
        SolidRegion::of(rounded->width, rounded->height, rounded->pixels.data());
    for (const SolidRegion::Band& band : {region.rows, region.columns}) {
        EXPECT_GT(band.low, 0.19f);
        EXPECT_LT(band.low, 0.23f);
        EXPECT_NEAR(band.high, 1 - band.low, 1e-6);
    }
    EXPECT_TRUE(region.white);
    // A circle is opaque nowhere from edge to edge.
    const SpritePtr circle = Sprite::builtIn("circle");
    const SolidRegion round = SolidRegion::of(circle->width, circle->height, circle->pixels.data());
    EXPECT_TRUE(round.rows.empty());
    EXPECT_TRUE(round.columns.empty());
}

TEST(SolidRegionTest, AnOpaquePictureIsSolidEverywhereAndAtEveryLevel) {
    // 4x3 opaque texels, red and blue: solid, but not white.
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 12; ++i)
        pixels.insert(pixels.end(), {uint8_t(i % 2 ? 255 : 0), 0, 255, 255});
    const SolidRegion region = SolidRegion::of(4, 3, pixels.data());
    EXPECT_TRUE(region.everyLevel);
    EXPECT_FALSE(region.white);
    EXPECT_EQ(region.rows.low, 0);
    EXPECT_EQ(region.rows.high, 1);
    EXPECT_EQ(region.columns.low, 0);
    EXPECT_EQ(region.columns.high, 1);
    // One see-through texel in the last row and third column: the bands stop short of its
    // neighbours, by half a texel and a margin.
    pixels[(2 * 4 + 2) * 4 + 3] = 128;
    const SolidRegion holed = SolidRegion::of(4, 3, pixels.data());
    EXPECT_FALSE(holed.everyLevel);
    EXPECT_EQ(holed.rows.low, 0);
    EXPECT_LT(holed.rows.high, 2.0f / 3);
    EXPECT_GT(holed.rows.high, 1.0f / 3);
    EXPECT_EQ(holed.columns.low, 0);
    EXPECT_LT(holed.columns.high, 0.5f);
    EXPECT_GT(holed.columns.high, 0.25f);
}

TEST(SolidRegionTest, ATextureWithoutAnOpaqueLineIsSolidNowhere) {
    std::vector<uint8_t> pixels(8 * 8 * 4, 255);
    for (int i = 0; i < 8; ++i) pixels[(size_t(i) * 8 + size_t(i)) * 4 + 3] = 0;  // a diagonal
    const SolidRegion region = SolidRegion::of(8, 8, pixels.data());
    EXPECT_TRUE(region.rows.empty());
    EXPECT_TRUE(region.columns.empty());
    EXPECT_FALSE(region.everyLevel);
}

}  // namespace
}  // namespace wl
