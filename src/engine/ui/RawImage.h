#pragma once

#include "engine/ui/Graphic.h"

namespace wl {

class Registry;

// A UI element showing a whole texture as it is (a downloaded icon, a built-in picture),
// stretched over its rectangle and tinted by its colour.
class RawImage : public Graphic {
public:
    SpritePtr texture;

    static void describe(Registry& registry);
};

}  // namespace wl
