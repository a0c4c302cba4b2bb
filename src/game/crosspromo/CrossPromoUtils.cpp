/*
 * Maps one panel's settings file and position-numbered icons to paths in its data directory and
 * reads, writes and deletes them there. Reads report a problem as an empty result, while writes
 * and deletions throw. An icon goes from file to decoded image to sprite, and the first step is
 * kept apart so that it can run on another thread.
 */
#include "game/crosspromo/CrossPromoUtils.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/AtomicFile.h"

namespace wl {

CrossPromoUtils::CrossPromoUtils(std::filesystem::path dataDir, std::string settingsFileName,
                                 std::string iconPrefix)
    : dataDir_(std::move(dataDir)),
      settingsFileName_(std::move(settingsFileName)),
      iconPrefix_(std::move(iconPrefix)) {}

std::filesystem::path CrossPromoUtils::GetSettingsFilePath() const {
    return dataDir_ / settingsFileName_;
}

bool CrossPromoUtils::ConfigFileExists() const {
    std::error_code error;
    // The error code overload keeps a failing file system from throwing; such a failure reads as
    // no file.
    return std::filesystem::exists(GetSettingsFilePath(), error);
}

std::filesystem::path CrossPromoUtils::GetImagePath(int index) const {
    return dataDir_ / (iconPrefix_ + std::to_string(index) + ".png");
}

std::optional<DecodedImage> CrossPromoUtils::LoadPNG(const std::filesystem::path& filePath,
                                                     std::size_t maxPixels, std::string* refusal) {
    std::error_code error;
    // Leaves the refusal untouched, which lets a caller tell a missing icon from a bad one.
    if (!std::filesystem::exists(filePath, error)) return std::nullopt;
    const auto bytes = AtomicFile::readBytes(filePath, kMaxCachedIconBytes);
    if (!bytes) {
        if (refusal)
            *refusal = "unreadable or over " + std::to_string(kMaxCachedIconBytes) + " bytes";
        return std::nullopt;
    }
    return ImageDecoder::decode(*bytes, maxPixels, refusal);
}

SpritePtr CrossPromoUtils::SpriteFromTex2d(const DecodedImage& image, std::string name) {
    // Refuses an image whose buffer is not exactly four bytes per pixel: 2 by 3 pixels need 24
    // bytes. The sizes are widened before multiplying so that the product does not overflow int.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = image.width;
    sprite->height = image.height;
    sprite->pixels = image.pixels;
    sprite->pixelsPerUnit = kPixelsPerUnit;
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

SpritePtr CrossPromoUtils::GetSprite(int index) const {
    const std::filesystem::path path = GetImagePath(index);
    const auto image = LoadPNG(path);
    // The sprite is named after the file alone, without its directory.
    return image ? SpriteFromTex2d(*image, path.filename().string()) : nullptr;
}

std::optional<std::string> CrossPromoUtils::readSettingsFile(std::uintmax_t maxBytes) const {
    return AtomicFile::readText(GetSettingsFilePath(), maxBytes);
}

void CrossPromoUtils::writeSettingsFile(std::string_view text) const {
    AtomicFile::write(GetSettingsFilePath(), text);
}

void CrossPromoUtils::writeImage(int index, std::span<const std::uint8_t> bytes) const {
    AtomicFile::write(GetImagePath(index), bytes);
}

bool CrossPromoUtils::imageExists(int index) const {
    std::error_code error;
    return std::filesystem::exists(GetImagePath(index), error);
}

void CrossPromoUtils::deleteImage(int index) const {
    std::error_code error;
    std::filesystem::remove(GetImagePath(index), error);
    // Removing a file that does not exist sets no error, so deleting a missing icon succeeds
    // quietly.
    if (error)
        throw std::runtime_error("cannot delete " + GetImagePath(index).string() + ": " +
                                 error.message());
}

}  // namespace wl
