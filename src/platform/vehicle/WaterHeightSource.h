#pragma once

#include <glm/vec3.hpp>

namespace wl {

// Answers the height of the water surface under a point (its y is ignored). The race's water
// provides itself as this service: engine.provide<WaterHeightSource>(this).
class WaterHeightSource {
public:
    virtual ~WaterHeightSource() = default;
    virtual float waterHeightAt(glm::vec3 position) const = 0;
};

}  // namespace wl
