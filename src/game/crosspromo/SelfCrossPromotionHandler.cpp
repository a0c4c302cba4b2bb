/*
 * Registers the in-screen panel, which adds no fields or operations to the shared ones, and hands
 * the base class its own cache files and update flag.
 */
#include "game/crosspromo/SelfCrossPromotionHandler.h"

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/crosspromo/SelfCrossPromoUtils.h"

namespace wl {

void SelfCrossPromotionHandler::describe(Registry& registry) {
    auto builder = registry.add<SelfCrossPromotionHandler>("SelfCrossPromotionHandler");
    describePanel(builder);
}

bool& SelfCrossPromotionHandler::updatesChecked() {
    // Instances of this panel under one engine share the flag, while a check by the fullscreen
    // panel leaves it untouched.
    return engine().classState<ClassWide<SelfCrossPromotionHandler>>()._updatesChecked;
}

std::unique_ptr<CrossPromoUtils> SelfCrossPromotionHandler::makeUtils(
    std::filesystem::path dataDir) const {
    return std::make_unique<SelfCrossPromoUtils>(std::move(dataDir));
}

WL_REGISTER_CLASS(SelfCrossPromotionHandler);

}  // namespace wl
