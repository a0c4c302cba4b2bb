/*
 * Checks the helpers that give each promotion panel its cache files and turn a cached PNG into a
 * sprite. Tests that touch the disk build their utils over a TemporaryDirectory of their own, so
 * no state passes between them. Files are either planted with writeFile, to feed the decoder good
 * and bad input, or written through the utils and read back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "game/crosspromo/FullscreenCrossPromoUtils.h"
#include "game/crosspromo/SelfCrossPromoUtils.h"
#include "unit/engine/store/TemporaryDirectory.h"
#include "unit/game/crosspromo/TestPng.h"

namespace wl {
namespace {

// Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
// statement, so the file is complete when a test reads it.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(CrossPromoUtilsTest, EachPanelHasItsOwnFileNames) {
    const std::filesystem::path dir = "/data";
    const SelfCrossPromoUtils self(dir);
    const FullscreenCrossPromoUtils fullscreen(dir);

    EXPECT_EQ(self.GetSettingsFilePath(), dir / "Tesvora_SelfCrossPromo.json");
    EXPECT_EQ(self.GetImagePath(3), dir / "SelfCrossPromo_3.png");
    EXPECT_EQ(fullscreen.GetSettingsFilePath(), dir / "FullscreenCrossPromo.json");
    EXPECT_EQ(fullscreen.GetImagePath(0), dir / "FullscreenCrossPromotion0.png");
}

TEST(CrossPromoUtilsTest, SpriteOfACachedIconIsItsPictureAtFortyPixelsPerUnit) {
    test::TemporaryDirectory dir;
    const SelfCrossPromoUtils utils(dir.path());
    writeFile(utils.GetImagePath(1), test::makePng(6, 4, 200));

    const SpritePtr sprite = utils.GetSprite(1);

    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width, 6);
    EXPECT_EQ(sprite->height, 4);
    EXPECT_EQ(sprite->pixels.size(), 6u * 4u * 4u);
    EXPECT_EQ(sprite->pixels[0], 200);
    EXPECT_EQ(sprite->pixels[3], 255);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 40);
    EXPECT_FLOAT_EQ(sprite->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->pivot.y, 0.5f);
}

TEST(CrossPromoUtilsTest, MissingOrUndecodableIconGivesNoSprite) {
    test::TemporaryDirectory dir;
    const SelfCrossPromoUtils utils(dir.path());
    writeFile(utils.GetImagePath(1), "<html>Not found</html>");
    // 40 bytes hold the 8-byte signature, the 25-byte header chunk and 7 bytes more, so the size
    // is there but the pixels are not.
    writeFile(utils.GetImagePath(2), test::makePng(4, 4).substr(0, 40));  // cut short

    EXPECT_FALSE(utils.GetSprite(0));
    EXPECT_FALSE(CrossPromoUtils::LoadPNG(utils.GetImagePath(0)));
    EXPECT_FALSE(utils.GetSprite(1));
    EXPECT_FALSE(utils.GetSprite(2));
}

TEST(CrossPromoUtilsTest, RefusesPicturesTooLargeToBeIcons) {
    // Only the width is over the limit, by one pixel; the height is 1.
    const std::string png = test::makePng(ImageDecoder::kMaxDimension + 1, 1);

    EXPECT_FALSE(ImageDecoder::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
}

TEST(CrossPromoUtilsTest, CachedFilesHoldTheBytesGivenAndDeleteLeavesNothing) {
    test::TemporaryDirectory dir;
    const FullscreenCrossPromoUtils utils(dir.path());
    // The tab, the CRLF and the two-byte UTF-8 letter would expose a rewrite or a line-end
    // translation.
    const std::string text = "{ \"Version\":\t1 ,\n\"x\": \"\xc3\xa9\" }\r\n";

    utils.writeSettingsFile(text);
    utils.writeImage(0, std::vector<std::uint8_t>{0, 1, 2, 255});

    EXPECT_TRUE(utils.ConfigFileExists());
    EXPECT_EQ(utils.readSettingsFile(1024), text);
    // One byte too many gives no text at all, not a shortened one.
    EXPECT_FALSE(utils.readSettingsFile(text.size() - 1));  // over the cap
    EXPECT_TRUE(utils.imageExists(0));
    utils.deleteImage(0);
    utils.deleteImage(5);  // never there
    EXPECT_FALSE(utils.imageExists(0));
    // Only the settings file is left: no temporary files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace wl
