#include "game/flow/MainMenuScripts.h"

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AsyncSceneLoad.h"
#include "engine/scene/SceneManager.h"

namespace wl {

void MainMenuScripts::describe(Registry& registry) {
    registry.add<MainMenuScripts>("MainMenuScripts")
        .op("MainMenuPlay", &MainMenuScripts::MainMenuPlay);
}

void MainMenuScripts::MainMenuPlay() {
    // The ad placement controller is found by its registered name: this Part does not depend
    // on its class, and without one there is simply no ad.
    if (const ClassInfo* ads = Registry::global().find("AdsLoader")) {
        const std::vector<Component*> live = engine().liveComponents(*ads);
        const OperationInfo* show = ads->operation("MainMenu_Ads");
        if (!live.empty() && show)
            engine().guarded(live.front(), show->name, [&] { show->call(*live.front(), {}); });
    }
    engine().scenes().loadHeld("Pause")->allowSceneActivation = true;
}

WL_REGISTER_CLASS(MainMenuScripts);

}  // namespace wl
