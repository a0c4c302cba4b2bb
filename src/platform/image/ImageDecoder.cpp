/*
 * Turns compressed picture bytes into RGBA pixels with stb_image in two steps: the size in the
 * header is read and checked first, and the pixels are decoded only when it passes. Failures of
 * decode() go through refuse(), which fills in the reason if the caller asked for one.
 */
#include "platform/image/ImageDecoder.h"

#include <stb_image.h>

#include <climits>
#include <memory>

namespace wl {

namespace {

constexpr int kRgba = 4;

std::optional<DecodedImage> refuse(std::string* refusal, std::string why) {
    if (refusal) *refusal = std::move(why);
    return std::nullopt;
}

std::string sizeText(const ImageSize& size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels";
}

}  // namespace

std::optional<ImageSize> ImageDecoder::probe(std::span<const std::uint8_t> bytes) {
    // stb_image takes the length as an int, so a longer span is turned away here. The same cast in
    // decode() relies on this check.
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) return std::nullopt;
    ImageSize size;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &size.width, &size.height,
                               &channels))
        return std::nullopt;
    return size;
}

std::optional<DecodedImage> ImageDecoder::decode(std::span<const std::uint8_t> bytes,
                                                 std::size_t maxPixels, std::string* refusal) {
    const std::optional<ImageSize> size = probe(bytes);
    if (!size || size->width <= 0 || size->height <= 0)
        return refuse(refusal, "not a PNG or JPEG picture");
    // The sides are widened before they are multiplied: 50000 x 50000 is 2,500,000,000, more than
    // an int holds.
    const std::size_t pixels = std::size_t(size->width) * std::size_t(size->height);
    if (size->width > kMaxDimension || size->height > kMaxDimension)
        return refuse(refusal,
                      sizeText(*size) + ", wider or taller than " + std::to_string(kMaxDimension));
    // The side limit alone is not enough: 2048 x 2048 passes it, but its 4,194,304 pixels are
    // above the default limit of 1,048,576.
    if (pixels > maxPixels)
        return refuse(refusal,
                      sizeText(*size) + ", above the limit of " + std::to_string(maxPixels));
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, kRgba),
        stbi_image_free);
    // The header was checked above; the data must also decode to the size it announced.
    if (!decoded || width != size->width || height != size->height)
        return refuse(refusal, "a damaged PNG or JPEG picture");
    DecodedImage image;
    image.width = width;
    image.height = height;
    // Asking for kRgba gives four bytes a pixel whatever channels the file holds, so a 2 x 2
    // picture copies 16 bytes.
    image.pixels.assign(decoded.get(), decoded.get() + pixels * kRgba);
    return image;
}

}  // namespace wl
