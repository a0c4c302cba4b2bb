#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"
#include "render/SolidRegion.h"

namespace wl {

// GL textures of the sprites the UI shows, made on first use and deleted once nothing holds the
// sprite any more; each with its size and where it is solid.
class TextureCache {
public:
    struct Texture {
        GLuint id = 0;
        glm::vec2 texels{1, 1};
        std::vector<SolidRegion> solid;  // by level (SolidRegion::ofLevels)
    };

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The sprite's texture, or plain white for none.
    const Texture& texture(const SpritePtr& sprite);
    const Texture& white() const { return white_; }
    // Deletes the textures of sprites that are gone.
    void collect();

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        Texture texture;
    };
    std::map<const Sprite*, Entry> entries_;
    Texture white_;
};

}  // namespace wl
