#include "game/flow/LoadingTap.h"

#include "engine/object/GameObject.h"
#include "engine/registry/Registry.h"

namespace wl {

void LoadingTap::describe(Registry& registry) {
    registry.add<LoadingTap>("LoadingTap")
        .field("taptocontinuebtn", &LoadingTap::taptocontinuebtn)
        .field("loadingbar", &LoadingTap::loadingbar)
        .field("loadingtxt", &LoadingTap::loadingtxt)
        .op("taptocontinue", &LoadingTap::taptocontinue);
}

void LoadingTap::onEnable() {
    invoke("taptocontinue", kDelay);
}

void LoadingTap::taptocontinue() {
    if (taptocontinuebtn) taptocontinuebtn->setActive(true);
    if (loadingbar) loadingbar->setActive(false);
    if (loadingtxt) loadingtxt->setActive(false);
}

}  // namespace wl
