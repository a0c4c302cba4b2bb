/*
 * Registers RawImage with the registry: the fields that describeGraphic adds come first, then the
 * texture as a sprite field.
 */
#include "engine/ui/RawImage.h"

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"

namespace wl {

void RawImage::describe(Registry& registry) {
    auto builder = registry.add<RawImage>("RawImage");
    describeGraphic(builder);
    builder.customField(spriteField("texture", &RawImage::texture));
}

WL_REGISTER_CLASS(RawImage);

}  // namespace wl
