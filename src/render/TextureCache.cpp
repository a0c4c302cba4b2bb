/*
 * Uploads a sprite's pixels on first request and returns the same texture afterwards, without
 * looking at the pixels again. Entries are keyed by address but hold the sprite weakly, so the
 * cache keeps no sprite alive; collect() deletes the textures of those that are gone. GL calls run
 * from constructor to destructor, so the context must outlive the cache.
 */
#include "render/TextureCache.h"

#include "render/TextureUpload.h"

namespace wl {

TextureCache::TextureCache() {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    white_.id = TextureUpload::rgba(1, 1, pixel, false);
    white_.solid = SolidRegion::ofLevels(1, 1, pixel);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture.id);
    glDeleteTextures(1, &white_.id);
}

const TextureCache::Texture& TextureCache::texture(const SpritePtr& sprite) {
    // Sprites with nothing to upload share the white texel, which belongs to the cache and is
    // never an entry.
    if (!sprite || sprite->pixels.empty()) return white_;
    auto it = entries_.find(sprite.get());
    // The same address may belong to a new sprite once the old one is gone.
    if (it != entries_.end() && it->second.sprite.lock() == sprite) return it->second.texture;
    if (it != entries_.end()) {
        glDeleteTextures(1, &it->second.texture.id);
        entries_.erase(it);
    }
    Texture made;
    made.id = TextureUpload::rgba(sprite->width, sprite->height, sprite->pixels.data(), false);
    made.texels = {float(sprite->width), float(sprite->height)};
    made.solid = SolidRegion::ofLevels(sprite->width, sprite->height, sprite->pixels.data());
    return (entries_[sprite.get()] = {sprite, made}).texture;
}

void TextureCache::collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sprite.expired()) {
            glDeleteTextures(1, &it->second.texture.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace wl
