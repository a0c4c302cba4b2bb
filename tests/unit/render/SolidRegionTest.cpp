#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Sprite.h"
#include "render/SolidRegion.h"
#include "render/TextureUpload.h"

namespace wl {
namespace {

// The texels a filtered sample at texture coordinate T reads along an axis of SIZE texels
// (clamped at the edges).
std::pair<int, int> taps(float t, int size) {
    const int first = int(std::floor(t * float(size) - 0.5f));
    return {std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1)};
}

struct Level {
    int width, height;
    std::vector<uint8_t> pixels;
};

// The sprite's levels as they are uploaded.
std::vector<Level> levelsOf(const Sprite& sprite) {
    std::vector<Level> levels = {{sprite.width, sprite.height, sprite.pixels}};
    while (levels.back().width > 1 || levels.back().height > 1) {
        const Level& last = levels.back();
        levels.push_back({std::max(last.width / 2, 1), std::max(last.height / 2, 1),
                          TextureUpload::halved(last.pixels, last.width, last.height, 4)});
    }
    return levels;
}

// Every sample in a band, end to end across the other axis, reads opaque texels only.
void expectBandsSolid(const std::string& name, const Level& sprite, const SolidRegion& region) {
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
                        ASSERT_EQ(alpha(x, y), 255) << name << " row band at v " << v;
            }
            if (!region.columns.empty()) {
                const float u =
                    region.columns.low + (region.columns.high - region.columns.low) * i / kSteps;
                const auto [x0, x1] = taps(u, sprite.width);
                const auto [y0, y1] = taps(along, sprite.height);
                for (int x : {x0, x1})
                    for (int y : {y0, y1})
                        ASSERT_EQ(alpha(x, y), 255) << name << " column band at u " << u;
            }
        }
}

TEST(SolidRegionTest, EveryBuiltInSpriteIsSolidOnlyWhereASampleOfEachLevelReadsOpaqueTexels) {
    for (const std::string& name : Sprite::builtInNames()) {
        const SpritePtr sprite = Sprite::builtIn(name);
        const std::vector<Level> levels = levelsOf(*sprite);
        const std::vector<SolidRegion> regions =
            SolidRegion::ofLevels(sprite->width, sprite->height, sprite->pixels.data());
        ASSERT_EQ(regions.size(), levels.size()) << name;
        for (size_t k = 0; k < regions.size(); ++k)
            for (size_t level = 0; level <= k; ++level)
                expectBandsSolid(name + " level " + std::to_string(level), levels[level],
                                 regions[k]);
    }
}

TEST(SolidRegionTest, ARoundedSquareIsSolidAcrossAllButItsCornersDownToItsSmallerLevels) {
    const SpritePtr rounded = Sprite::builtIn("rounded");
    const std::vector<SolidRegion> levels =
        SolidRegion::ofLevels(rounded->width, rounded->height, rounded->pixels.data());
    ASSERT_GE(levels.size(), 3u);
    for (const SolidRegion::Band& band : {levels[0].rows, levels[0].columns}) {
        EXPECT_GT(band.low, 0.19f);
        EXPECT_LT(band.low, 0.23f);
        EXPECT_NEAR(band.high, 1 - band.low, 1e-6);
    }
    EXPECT_TRUE(levels[0].white);
    // Each smaller level blurs the corners further in, until nothing is solid.
    for (size_t k = 1; k < levels.size(); ++k) {
        EXPECT_GE(levels[k].rows.low, levels[k - 1].rows.low);
        EXPECT_LE(levels[k].rows.high, levels[k - 1].rows.high);
    }
    EXPECT_GT(levels[3].rows.low, levels[0].rows.low + 0.1f);
    EXPECT_TRUE(levels[3].white);
    EXPECT_TRUE(levels.back().rows.empty());
    // A circle is opaque nowhere from edge to edge.
    const SpritePtr circle = Sprite::builtIn("circle");
    const SolidRegion round = SolidRegion::of(circle->width, circle->height, circle->pixels.data());
    EXPECT_TRUE(round.rows.empty());
    EXPECT_TRUE(round.columns.empty());
}

TEST(SolidRegionTest, AnOpaquePictureIsSolidEverywhereAtEveryLevel) {
    // 4x3 opaque texels, red and blue: solid, but not white.
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 12; ++i)
        pixels.insert(pixels.end(), {uint8_t(i % 2 ? 255 : 0), 0, 255, 255});
    const std::vector<SolidRegion> levels = SolidRegion::ofLevels(4, 3, pixels.data());
    ASSERT_EQ(levels.size(), 3u);  // 4x3, 2x1, 1x1
    for (const SolidRegion& region : levels) {
        EXPECT_FALSE(region.white);
        EXPECT_EQ(region.rows.low, 0);
        EXPECT_EQ(region.rows.high, 1);
        EXPECT_EQ(region.columns.low, 0);
        EXPECT_EQ(region.columns.high, 1);
    }
    // One see-through texel in the last row and third column: the bands stop short of its
    // neighbours, by half a texel and a margin.
    pixels[(2 * 4 + 2) * 4 + 3] = 128;
    const SolidRegion holed = SolidRegion::of(4, 3, pixels.data());
    EXPECT_EQ(holed.rows.low, 0);
    EXPECT_LT(holed.rows.high, 2.0f / 3);
    EXPECT_GT(holed.rows.high, 1.0f / 3);
    EXPECT_EQ(holed.columns.low, 0);
    EXPECT_LT(holed.columns.high, 0.5f);
    EXPECT_GT(holed.columns.high, 0.25f);
    // The smaller levels, halved from it, are solid no further than it is.
    const std::vector<SolidRegion> holedLevels = SolidRegion::ofLevels(4, 3, pixels.data());
    for (const SolidRegion& level : holedLevels) {
        EXPECT_LE(level.rows.high, holed.rows.high);
        EXPECT_LE(level.columns.high, holed.columns.high);
    }
}

TEST(SolidRegionTest, ATextureWithoutAnOpaqueLineIsSolidNowhere) {
    std::vector<uint8_t> pixels(8 * 8 * 4, 255);
    for (int i = 0; i < 8; ++i) pixels[(size_t(i) * 8 + size_t(i)) * 4 + 3] = 0;  // a diagonal
    const SolidRegion region = SolidRegion::of(8, 8, pixels.data());
    EXPECT_TRUE(region.rows.empty());
    EXPECT_TRUE(region.columns.empty());
}

}  // namespace
}  // namespace wl
