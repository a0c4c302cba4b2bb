#include "game/race/RaceWater.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

void RaceWater::describe(Registry& registry) {
    registry.add<RaceWater>("RaceWater");
}

void RaceWater::start() {
    engine().provide<WaterHeightSource>(this);
}

void RaceWater::onDestroy() {
    // The next scene's water takes over; a leftover answer would point at a destroyed object.
    if (engine().service<WaterHeightSource>() == this) engine().provide<WaterHeightSource>(nullptr);
}

float RaceWater::waterHeightAt(glm::vec3) const {
    return gameObject().worldPosition().y;
}

WL_REGISTER_CLASS(RaceWater);

}  // namespace wl
