/*
 * Builds PNG bytes in memory for the tests: a complete picture through stb, or a bare header
 * written by hand.
 */
#include "unit/game/crosspromo/TestPng.h"

#include <stb_image_write.h>

#include <stdexcept>
#include <vector>

namespace wl::test {

std::string makePng(int width, int height, std::uint8_t shade) {
    std::vector<std::uint8_t> pixels(size_t(width) * size_t(height) * 4, shade);
    // Every fourth byte is alpha, so the shade stays in red, green and blue only.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    std::string png;
    auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4))
        throw std::runtime_error("cannot encode a test PNG");
    return png;
}

std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    auto big = [&png](std::uint32_t value) {
        // PNG numbers are big-endian: 13 becomes 00 00 00 0D.
        for (int shift = 24; shift >= 0; shift -= 8) png += char((value >> shift) & 0xFF);
    };
    big(13);
    png += "IHDR";
    big(width);
    big(height);
    // The explicit length matters, because without it the string would end at the first zero byte,
    // after two of the five.
    png += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
    big(0);                                         // the decoder does not check the CRC
    return png;
}

}  // namespace wl::test
