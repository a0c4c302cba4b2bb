#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>

#include "engine/ui/Sprite.h"

namespace wl {

// GL textures of the sprites the UI shows, made on first use and deleted once nothing holds the
// sprite any more.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The sprite's texture, or plain white for none.
    GLuint texture(const SpritePtr& sprite);
    GLuint white() const { return white_; }
    // Deletes the textures of sprites that are gone.
    void collect();

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        GLuint texture = 0;
    };
    std::map<const Sprite*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace wl
