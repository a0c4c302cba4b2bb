#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/object/Component.h"

namespace wl {

class Registry;

// A UI text: what it shows, its size in reference pixels (1280x720 layout) and its colour.
class Text : public Component {
public:
    std::string text;
    int fontSize = 24;
    Color color{1, 1, 1, 1};

    static void describe(Registry& registry);
};

}  // namespace wl
