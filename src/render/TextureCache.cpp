#include "render/TextureCache.h"

namespace wl {

TextureCache::TextureCache() {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    white_ = upload(1, 1, pixel, false);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::upload(int width, int height, const uint8_t* rgba, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

GLuint TextureCache::texture(const SpritePtr& sprite) {
    if (!sprite || sprite->pixels.empty()) return white_;
    auto it = entries_.find(sprite.get());
    // The same address may belong to a new sprite once the old one is gone.
    if (it != entries_.end() && it->second.sprite.lock() == sprite) return it->second.texture;
    if (it != entries_.end()) {
        glDeleteTextures(1, &it->second.texture);
        entries_.erase(it);
    }
    const GLuint id = upload(sprite->width, sprite->height, sprite->pixels.data(), false);
    entries_[sprite.get()] = {sprite, id};
    return id;
}

void TextureCache::collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sprite.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace wl
