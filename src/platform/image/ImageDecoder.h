#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace wl {

// A decoded picture: RGBA, 8 bits a channel, rows from the top.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4
};

// Turns PNG or JPEG bytes (downloaded icons) into pixels.
class ImageDecoder {
public:
    // Icons are small; a bigger picture is refused before any pixel memory is taken for it.
    static constexpr int kMaxDimension = 4096;

    // The picture, or none when BYTES is not a PNG or JPEG the decoder can read, or too big.
    static std::optional<DecodedImage> decode(std::span<const std::uint8_t> bytes,
                                              int maxDimension = kMaxDimension);
};

}  // namespace wl
