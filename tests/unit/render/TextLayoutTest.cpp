/*
 * Checks that text is broken into lines by measured width, that UTF-8 bytes decode to code points,
 * and that built shape meshes stay near their origin and footprint. The wrapping cases mostly go
 * through a helper that makes each character 1 wide, so a width limit reads as a character count.
 */
#include <gtest/gtest.h>

#include "render/ShapeMeshes.h"
#include "render/TextLayout.h"

namespace wl {
namespace {

std::vector<std::u32string> lines(const std::u32string& text, float width) {
    std::vector<std::u32string> out;
    for (const TextLine& l : layoutLines(text, width, [](char32_t) { return 1.0f; }))
        out.push_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

TEST(TextLayoutTest, WrapsAtSpacesAndNewlinesAndCutsOverlongWords) {
    using L = std::vector<std::u32string>;
    EXPECT_EQ(lines(U"Race again", 20), (L{U"Race again"}));
    EXPECT_EQ(lines(U"Race again", 6), (L{U"Race", U"again"}));
    EXPECT_EQ(lines(U"one\ntwo", 20), (L{U"one", U"two"}));
    EXPECT_EQ(lines(U"abcdefgh", 3), (L{U"abc", U"def", U"gh"}));
    EXPECT_EQ(lines(U"", 5), (L{U""}));
    // At 2 per character "ab cd" needs 10 against a limit of 5, so it breaks at the space; the
    // first line measures 2 * 2 = 4, the space left out.
    const auto widths = layoutLines(U"ab cd", 5, [](char32_t) { return 2.0f; });
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_FLOAT_EQ(widths[0].width, 4);
}

TEST(TextLayoutTest, DecodesUtf8AndMarksBrokenBytes) {
    EXPECT_EQ(decodeUtf8("Ko\xC3\xA7"), U"Ko\u00E7");
    EXPECT_EQ(decodeUtf8("\xE2\x82\xAC"), U"\u20AC");
    EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");
    // The literal is split because "\xFFb" would be read as one longer hex escape.
    EXPECT_EQ(decodeUtf8("\xFF"
                         "b"),
              U"\uFFFDb");
}

TEST(ShapeMeshesTest, EveryShapeStandsOnItsOriginWithinItsFootprint) {
    for (const char* shape :
         {"box", "cylinder", "sphere", "hull", "buoy", "gate", "pier", "rock", "tree", "house"}) {
        const glm::vec3 size(4, 3, 1);
        const MeshData mesh = ShapeMeshes::build(shape, size);
        ASSERT_FALSE(mesh.vertices.empty()) << shape;
        EXPECT_GE(mesh.boundsMin().y, -0.01f) << shape;
        EXPECT_LE(std::abs(mesh.boundsMin().z), size.z / 2 + 0.3f) << shape;
        EXPECT_LE(mesh.boundsMax().x, size.x / 2 + 0.6f) << shape;
    }
    EXPECT_THROW(ShapeMeshes::build("submarine", {1, 1, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace wl
