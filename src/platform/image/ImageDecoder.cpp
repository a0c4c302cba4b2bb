#include "platform/image/ImageDecoder.h"

#include <stb_image.h>

#include <climits>
#include <memory>

namespace wl {

std::optional<DecodedImage> ImageDecoder::decode(std::span<const std::uint8_t> bytes,
                                                 int maxDimension) {
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = int(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return std::nullopt;
    if (width <= 0 || height <= 0 || width > maxDimension || height > maxDimension)
        return std::nullopt;
    constexpr int kRgba = 4;
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &width, &height, &channels, kRgba), stbi_image_free);
    if (!decoded) return std::nullopt;
    DecodedImage image;
    image.width = width;
    image.height = height;
    const size_t size = size_t(width) * size_t(height) * kRgba;
    image.pixels.assign(decoded.get(), decoded.get() + size);
    return image;
}

}  // namespace wl
