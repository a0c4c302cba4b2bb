#pragma once

#include "engine/ui/Graphic.h"

namespace wl {

class Registry;

// A UI image: a sprite (or a plain rectangle without one) tinted by its colour. fillAmount
// (0..1) shows only that part of it, from the left or from the bottom, for bars and gauges.
class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical };

    SpritePtr sprite;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    static void describe(Registry& registry);
    float clampedFill() const;
};

}  // namespace wl
