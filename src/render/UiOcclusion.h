#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "render/SolidRegion.h"
#include "render/UiQuad.h"

namespace wl {

// What of the UI needs drawing. On a CPU rasteriser a frame costs what its pixels cost, and a
// dialog's panel covers half the screen: what it hides (the menu's buttons, most of the
// world) is best not drawn, and the panel itself is cheapest drawn without blending where it
// is solid. Nothing shown changes.
class UiOcclusion {
public:
    // QUAD in parts: where its texture is solid (SOLID, of a texture of TEXELS) and its colour
    // opaque, opaque parts (flat where the texture is white there), the rest as it was. Only
    // a texture drawn at least about its own size counts, unless it is solid at every level:
    // drawn smaller, smaller levels are blended in, and those are not solid as far out.
    static void split(const UiQuad& quad, const SolidRegion& solid, glm::vec2 texels,
                      std::vector<UiQuad>& out);
    // QUADS in drawing order with every part a later opaque quad covers cut away (quads
    // wholly covered are left out). Opaque quads smaller than SMALLESTCOVER square pixels are
    // not worth cutting around.
    static std::vector<UiQuad> hideCovered(const std::vector<UiQuad>& quads, float smallestCover);
};

}  // namespace wl
