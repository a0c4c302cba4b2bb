#include "engine/render/WaterSurface.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

void WaterSurface::describe(Registry& registry) {
    registry.add<WaterSurface>("WaterSurface")
        .field("color", &WaterSurface::color)
        .field("highlightColor", &WaterSurface::highlightColor)
        .field("size", &WaterSurface::size)
        .field("tiling", &WaterSurface::tiling)
        .field("scrollSpeed", &WaterSurface::scrollSpeed)
        .field("textureOffset", &WaterSurface::textureOffset);
}

void WaterSurface::update() {
    textureOffset += scrollSpeed * float(engine().time().deltaTime);
    // Whole texture widths change nothing on screen; dropping them keeps float precision.
    textureOffset.x -= std::floor(textureOffset.x);
    textureOffset.y -= std::floor(textureOffset.y);
}

float WaterSurface::heightAt(float, float) const {
    return gameObject().worldPosition().y;
}

}  // namespace wl
