#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace wl {

// Texture uploads with their mipmap chain halved on the CPU. The driver's own mipmap
// generation draws with a shader of its own, which a software renderer compiles per texture
// format the first time: tens of milliseconds at start-up for a few kilobytes of work.
class TextureUpload {
public:
    // Fills the bound GL_TEXTURE_2D: CHANNELS (1 or 4) bytes a pixel, rows tightly packed.
    static void mipmapped(int width, int height, int channels, const uint8_t* pixels);
    // The same without the smaller levels, for what is always drawn at its own size.
    static void singleLevel(int width, int height, int channels, const uint8_t* pixels);
    // The next level down of LEVEL (WIDTH x HEIGHT, CHANNELS bytes a pixel), as uploaded: each
    // pixel the mean of the 2x2 block above it.
    static std::vector<uint8_t> halved(const std::vector<uint8_t>& level, int width, int height,
                                       int channels);
    // A new texture from RGBA pixels (rows from the top), repeating or clamped, mipmapped.
    static GLuint rgba(int width, int height, const uint8_t* pixels, bool repeat);
};

}  // namespace wl
