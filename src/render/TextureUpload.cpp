/*
 * Uploads 8-bit pixels as GL textures, computing each smaller level on the CPU from the one before
 * it. A new texture is created and bound by rgba, then filled by mipmapped, which sends the full
 * size through singleLevel and loops over halved for the rest. The uploads act on whatever
 * GL_TEXTURE_2D is bound, so a GL context must be current, and rgba leaves its texture bound.
 */
#include "render/TextureUpload.h"

#include <algorithm>
#include <vector>

namespace wl {

// A 1-wide side keeps its size at 1 and averages only along the other.
std::vector<uint8_t> TextureUpload::halved(const std::vector<uint8_t>& level, int width, int height,
                                           int channels) {
    const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
    std::vector<uint8_t> out(size_t(w) * size_t(h) * size_t(channels));
    // Clamping makes a side of 1 read its only column or row twice. An odd side never reaches its
    // last one: width 3 gives w = 1, which reads columns 0 and 1.
    const auto at = [&](int x, int y, int c) {
        x = std::min(x, width - 1);
        y = std::min(y, height - 1);
        return int(level[(size_t(y) * size_t(width) + size_t(x)) * size_t(channels) + size_t(c)]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) +
                                at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to nearest: a sum of 43 gives 11, not 10.
                out[(size_t(y) * size_t(w) + size_t(x)) * size_t(channels) + size_t(c)] =
                    uint8_t((sum + 2) / 4);
            }
    return out;
}

void TextureUpload::singleLevel(int width, int height, int channels, const uint8_t* pixels) {
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    const GLint internal = channels == 1 ? GL_R8 : GL_RGBA8;
    // GL's default alignment of 4 would expect padding after rows such as 5 one-byte pixels. The
    // setting persists, so mipmapped's smaller levels rely on it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

void TextureUpload::mipmapped(int width, int height, int channels, const uint8_t* pixels) {
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    const GLint internal = channels == 1 ? GL_R8 : GL_RGBA8;
    singleLevel(width, height, channels, pixels);
    std::vector<uint8_t> level(pixels, pixels + size_t(width) * size_t(height) * size_t(channels));
    // Runs down to 1x1, as a mipmapping filter needs the complete chain: 5x2 gives 2x1, then 1x1.
    for (int n = 1; width > 1 || height > 1; ++n) {
        // Takes the source level's size, so width and height shrink only afterwards.
        level = halved(level, width, height, channels);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, n, internal, width, height, 0, format, GL_UNSIGNED_BYTE,
                     level.data());
    }
}

GLuint TextureUpload::rgba(int width, int height, const uint8_t* pixels, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    mipmapped(width, height, 4, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The caller owns the texture and must delete it.
    return id;
}

}  // namespace wl
