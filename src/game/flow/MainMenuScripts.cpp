/*
 * Handles the menu's play action by requesting an ad and then starting the next scene's load.
 */
#include "game/flow/MainMenuScripts.h"

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AsyncSceneLoad.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdPlacements.h"

namespace wl {

void MainMenuScripts::describe(Registry& registry) {
    registry.add<MainMenuScripts>("MainMenuScripts")
        .op("MainMenuPlay", &MainMenuScripts::MainMenuPlay);
}

void MainMenuScripts::MainMenuPlay() {
    // The ad service is optional: without it the scene load still goes ahead.
    if (auto* ads = engine().service<AdPlacements>()) ads->show(AdPlacement::MainMenu);
    // Permission is given at once, so no later SwitchScene step is needed.
    engine().scenes().loadHeld("Pause")->allowSceneActivation = true;
}

WL_REGISTER_CLASS(MainMenuScripts);

}  // namespace wl
