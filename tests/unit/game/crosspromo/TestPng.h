#pragma once

#include <cstdint>
#include <string>

namespace wl::test {

// The bytes of a real PNG file of WIDTH x HEIGHT pixels, every pixel SHADE grey and opaque.
std::string makePng(int width, int height, std::uint8_t shade = 128);
// Only the signature and header chunk of a PNG that announces WIDTH x HEIGHT pixels: what a
// hostile server sends to make the game take a huge amount of memory for a tiny file.
std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height);

}  // namespace wl::test
