#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "platform/image/ImageDecoder.h"

namespace wl {

// The cache files of one cross-promotion panel in the data dir: the settings file (the
// descriptor as downloaded) and one icon per list position. Each panel class has its own names
// (SelfCrossPromoUtils, FullscreenCrossPromoUtils), so the two panels never share a file.
class CrossPromoUtils {
public:
    static constexpr float kPixelsPerUnit = 40;
    // What a cached file may hold at most when read back; more means something else wrote it.
    static constexpr std::uintmax_t kMaxCachedIconBytes = 8 * 1024 * 1024;

    // ICONPREFIX + position + ".png" names an icon; the name comes only from the position, never
    // from the descriptor, so a descriptor cannot point a write anywhere else.
    CrossPromoUtils(std::filesystem::path dataDir, std::string settingsFileName,
                    std::string iconPrefix);
    virtual ~CrossPromoUtils() = default;

    std::filesystem::path GetSettingsFilePath() const;
    bool ConfigFileExists() const;
    std::filesystem::path GetImagePath(int index) const;
    // The decoded picture of FILEPATH, or none when the file is missing, not a picture or bigger
    // than MAXPIXELS pixels (then REFUSAL, when given, says why; it stays "" for a missing file).
    // Touches nothing but the file, so it may run on any thread.
    static std::optional<DecodedImage> LoadPNG(
        const std::filesystem::path& filePath,
        std::size_t maxPixels = ImageDecoder::kDefaultMaxPixels, std::string* refusal = nullptr);
    // A sprite of its own copy of IMAGE's pixels: the whole picture, pivot at the centre,
    // 40 pixels per unit.
    static SpritePtr SpriteFromTex2d(const DecodedImage& image, std::string name = {});
    // The icon of position INDEX, or none when it is missing or not a picture.
    SpritePtr GetSprite(int index) const;

    // The settings file's text, or none when it is missing, unreadable or over MAXBYTES.
    std::optional<std::string> readSettingsFile(std::uintmax_t maxBytes) const;
    // Atomic replacements; throw std::runtime_error naming the file.
    void writeSettingsFile(std::string_view text) const;
    void writeImage(int index, std::span<const std::uint8_t> bytes) const;
    bool imageExists(int index) const;
    // Removes the icon of INDEX if there is one; throws std::runtime_error when it cannot.
    void deleteImage(int index) const;

private:
    std::filesystem::path dataDir_;
    std::string settingsFileName_;
    std::string iconPrefix_;
};

}  // namespace wl
