#pragma once

#include <cstdint>
#include <string>

namespace wl::test {

// The bytes of a real PNG file of WIDTH x HEIGHT pixels, every pixel SHADE grey and opaque.
std::string makePng(int width, int height, std::uint8_t shade = 128);

}  // namespace wl::test
