#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wl {

// A decoded picture: RGBA, 8 bits a channel, rows from the top.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4
};

// The size a picture's header announces.
struct ImageSize {
    int width = 0;
    int height = 0;
};

// Turns PNG or JPEG bytes (downloaded icons) into pixels.
class ImageDecoder {
public:
    // No side may be longer than a texture can be.
    static constexpr int kMaxDimension = 4096;
    // Icons are small: a 1024 x 1024 picture takes 4 MB decoded. A few kilobytes of compressed
    // data can announce far more, so the size is checked before any pixel memory is taken.
    static constexpr std::size_t kDefaultMaxPixels = 1024 * 1024;

    // The size in the header of BYTES, or none when they are not a PNG or JPEG header.
    static std::optional<ImageSize> probe(std::span<const std::uint8_t> bytes);
    // The picture, or none when BYTES is not a PNG or JPEG the decoder can read or announces
    // more than MAXPIXELS pixels or a side above kMaxDimension; then REFUSAL, when given, says
    // which in a few words.
    static std::optional<DecodedImage> decode(std::span<const std::uint8_t> bytes,
                                              std::size_t maxPixels = kDefaultMaxPixels,
                                              std::string* refusal = nullptr);
};

}  // namespace wl
