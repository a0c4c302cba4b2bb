#include "engine/ui/Text.h"

#include "engine/registry/Registry.h"

namespace wl {

void Text::describe(Registry& registry) {
    registry.add<Text>("Text")
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color);
}

}  // namespace wl
