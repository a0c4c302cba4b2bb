/*
 * Swaps the progress display for the tap-to-continue control through a delayed call started on
 * each enable, without asking the load itself.
 */
#include "game/flow/LoadingTap.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"

namespace wl {

void LoadingTap::describe(Registry& registry) {
    registry.add<LoadingTap>("LoadingTap")
        .WL_FIELD(taptocontinuebtn)
        .WL_FIELD(loadingbar)
        .WL_FIELD(loadingtxt)
        .op("taptocontinue", &LoadingTap::taptocontinue);
}

void LoadingTap::onEnable() {
    // The call goes by name, so the string must match the op registered in describe.
    invoke("taptocontinue", kDelay);
}

void LoadingTap::taptocontinue() {
    if (taptocontinuebtn) taptocontinuebtn->setActive(true);
    if (loadingbar) loadingbar->setActive(false);
    if (loadingtxt) loadingtxt->setActive(false);
}

WL_REGISTER_CLASS(LoadingTap);

}  // namespace wl
