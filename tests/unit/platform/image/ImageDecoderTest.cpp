/*
 * Checks that picture sizes are read from the header and that decoding either gives pixels or a
 * reason for refusing. The inputs are made in memory, some with a header only, which shows which
 * checks come before the pixel data is needed.
 */
#include "platform/image/ImageDecoder.h"

#include <gtest/gtest.h>

#include <string>

#include "unit/game/crosspromo/TestPng.h"

namespace wl {
namespace {

// The span only points into the string, so the string must outlive its use; a temporary lasts
// until the end of the full expression, long enough for a call.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(ImageDecoderTest, SizeComesFromTheHeaderAlone) {
    const std::string header = test::pngHeaderOnly(4096, 4096);

    const auto size = ImageDecoder::probe(bytesOf(header));

    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 4096);
    EXPECT_EQ(size->height, 4096);
    EXPECT_FALSE(ImageDecoder::probe(bytesOf("<html>404</html>")));
}

// The pixel limit is inclusive: 6 x 4 = 24 passes a limit of 24 and fails at 23. The "too wide"
// row has few pixels and a huge limit, so only the rule on side length can refuse it.
TEST(ImageDecoderTest, DecodesWhatFitsAndSaysWhyItRefusesTheRest) {
    const std::string small = test::makePng(6, 4, 90);
    const struct {
        const char* what;
        std::string bytes;
        std::size_t maxPixels;
        const char* refusal;  // "" when it decodes
    } cases[] = {
        {"at the limit", small, 24, ""},
        {"one pixel over", small, 23, "6 x 4 pixels, above the limit of 23"},
        // Refused from the header: the pixel data is not even there.
        {"huge header", test::pngHeaderOnly(4096, 4096), ImageDecoder::kDefaultMaxPixels,
         "4096 x 4096 pixels, above the limit of 1048576"},
        {"too wide", test::pngHeaderOnly(ImageDecoder::kMaxDimension + 1, 1), 1u << 30,
         "4097 x 1 pixels, wider or taller than 4096"},
        {"header without data", test::pngHeaderOnly(16, 16), 1u << 30,
         "a damaged PNG or JPEG picture"},
        {"cut short", small.substr(0, 40), 1u << 30, "a damaged PNG or JPEG picture"},
        {"not a picture", "<html>Not found</html>", 1u << 30, "not a PNG or JPEG picture"},
        {"nothing", "", 1u << 30, "not a PNG or JPEG picture"},
    };
    for (const auto& c : cases) {
        std::string refusal;
        const auto image = ImageDecoder::decode(bytesOf(c.bytes), c.maxPixels, &refusal);
        EXPECT_EQ(refusal, c.refusal) << c.what;
        if (*c.refusal) {
            EXPECT_FALSE(image) << c.what;
            continue;
        }
        ASSERT_TRUE(image) << c.what;
        EXPECT_EQ(image->width, 6);
        EXPECT_EQ(image->height, 4);
        // Four bytes for each pixel, 96 in all.
        EXPECT_EQ(image->pixels.size(), 6u * 4u * 4u);
        EXPECT_EQ(image->pixels[0], 90);
    }
}

}  // namespace
}  // namespace wl
