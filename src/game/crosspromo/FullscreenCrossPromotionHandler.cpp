/*
 * Adds a window to the shared panel behaviour: opening shows it at once, while closing hides it
 * through a delayed call made by name. Downloading and display stay in the base class, which calls
 * back here for the cache files and the run flag.
 */
#include "game/crosspromo/FullscreenCrossPromotionHandler.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/crosspromo/FullscreenCrossPromoUtils.h"

namespace wl {

void FullscreenCrossPromotionHandler::describe(Registry& registry) {
    auto builder = registry.add<FullscreenCrossPromotionHandler>("FullscreenCrossPromotionHandler");
    describePanel(builder);
    builder.WL_FIELD(PromoWindow)
        .op("OpenPromotion", &FullscreenCrossPromotionHandler::OpenPromotion)
        .op("CloseFullscreenCrosspormotion",
            &FullscreenCrossPromotionHandler::CloseFullscreenCrosspormotion)
        // Registered only so that the delayed call can name it.
        .op("Close", &FullscreenCrossPromotionHandler::Close);
}

void FullscreenCrossPromotionHandler::OpenPromotion() {
    if (PromoWindow) PromoWindow->setActive(true);
}

void FullscreenCrossPromotionHandler::CloseFullscreenCrosspormotion() {
    // The string must match the op name registered in describe. The window stays active for the
    // 0.55 s between the request and the call.
    invoke("Close", kCloseDelay);
}

void FullscreenCrossPromotionHandler::Close() {
    if (PromoWindow) PromoWindow->setActive(false);
}

bool& FullscreenCrossPromotionHandler::updatesChecked() {
    // The state is looked up by a type built from this class, so its flag is separate from the
    // in-screen panel's.
    return engine().classState<ClassWide<FullscreenCrossPromotionHandler>>()._updatesChecked;
}

std::unique_ptr<CrossPromoUtils> FullscreenCrossPromotionHandler::makeUtils(
    std::filesystem::path dataDir) const {
    return std::make_unique<FullscreenCrossPromoUtils>(std::move(dataDir));
}

WL_REGISTER_CLASS(FullscreenCrossPromotionHandler);

}  // namespace wl
