/*
 * Recomputes the water texture's offset from total game time each frame instead of adding steps,
 * so the scroll does not depend on the frame rate.
 */
#include "game/race/Rotatematerial.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/render/WaterSurface.h"
#include "engine/runtime/Engine.h"

namespace wl {

void Rotatematerial::describe(Registry& registry) {
    registry.add<Rotatematerial>("Rotatematerial").WL_FIELD(scrollSpeed).WL_FIELD(rend);
}

void Rotatematerial::start() {
    // Replaces any value set for this field; without a water surface update() does nothing.
    rend = gameObject().getComponent<WaterSurface>();
}

void Rotatematerial::update() {
    if (!rend) return;
    const float offset = static_cast<float>(engine().time().time) * scrollSpeed;
    rend->textureOffset = {offset, 0, 0};
}

WL_REGISTER_CLASS(Rotatematerial);

}  // namespace wl
