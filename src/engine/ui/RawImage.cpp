#include "engine/ui/RawImage.h"

#include "engine/registry/Registry.h"

namespace wl {

void RawImage::describe(Registry& registry) {
    auto builder = registry.add<RawImage>("RawImage");
    describeGraphic(builder);
    builder.customField(spriteField("texture", &RawImage::texture));
}

}  // namespace wl
