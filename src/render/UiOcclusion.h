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
    // QUAD in parts: where its texture is solid and its colour opaque, opaque parts (flat
    // where the texture is white there), the rest as it was. SOLID: the texture's regions by
    // level (SolidRegion::ofLevels), of a full size of TEXELS; a quad drawn smaller than that
    // reads smaller levels too, and is solid only where they all are.
    static void split(const UiQuad& quad, const std::vector<SolidRegion>& solid, glm::vec2 texels,
                      std::vector<UiQuad>& out);
    // QUADS in drawing order with every part a later opaque quad covers cut away (quads
    // wholly covered are left out). Opaque quads smaller than SMALLESTCOVER square pixels are
    // not worth cutting around.
    static std::vector<UiQuad> hideCovered(const std::vector<UiQuad>& quads, float smallestCover);
};

}  // namespace wl
