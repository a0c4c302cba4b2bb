/*
 * Scrolls the ripple texture with game time, so the water stands still while the time scale is 0,
 * and reports the water's height straight from the object's world position.
 */
#include "engine/render/WaterSurface.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

void WaterSurface::describe(Registry& registry) {
    registry.add<WaterSurface>("WaterSurface")
        .WL_FIELD(color)
        .WL_FIELD(highlightColor)
        .WL_FIELD(size)
        .WL_FIELD(tiling)
        .WL_FIELD(scrollSpeed)
        .WL_FIELD(textureOffset);
}

void WaterSurface::update() {
    textureOffset += scrollSpeed * float(engine().time().deltaTime);
    // Whole texture widths change nothing on screen; dropping them keeps float precision.
    textureOffset.x -= std::floor(textureOffset.x);
    // floor() rounds down, so scrolling backwards wraps too: -0.25 becomes 0.75.
    textureOffset.y -= std::floor(textureOffset.y);
}

// The coordinates are unnamed because a flat plane's answer does not depend on them.
float WaterSurface::heightAt(float, float) const {
    return gameObject().worldPosition().y;
}

WL_REGISTER_CLASS(WaterSurface);

}  // namespace wl
