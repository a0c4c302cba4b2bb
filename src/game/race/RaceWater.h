#pragma once

#include "engine/object/Component.h"
#include "platform/vehicle/WaterHeightSource.h"

namespace wl {

class Registry;

// The race course's water as the boats' buoyancy sees it: a flat plane at the water object's
// own height, without waves. It answers for the whole scene while it lives.
class RaceWater : public Component, public WaterHeightSource {
public:
    static void describe(Registry& registry);

    void start() override;
    void onDestroy() override;
    float waterHeightAt(glm::vec3 position) const override;
};

}  // namespace wl
