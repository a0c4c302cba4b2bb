/*
 * Runs two independent routines on the loading screen: a repeating reveal of the images, and a
 * scene load whose progress goes to the bar and text each frame. LoadLevel has to come before
 * SwitchScene, because it creates the operation that SwitchScene releases. In between, the load
 * waits at its hold point with the load button usable.
 */
#include "game/flow/LoadingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AsyncSceneLoad.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace wl {

void LoadingManager::describe(Registry& registry) {
    registry.add<LoadingManager>("LoadingManager")
        .WL_FIELD(loadingImages)
        .WL_FIELD(loadingBar)
        .WL_FIELD(loadingText)
        .WL_FIELD(LoadButton)
        .readOnly("instance",
                  [](const LoadingManager& m) { return LoadingManager::instance(m.engine()); })
        // The handle as the console sees it: the load's progress (-1 before LoadLevel) and
        // whether it is done.
        .readOnly(
            "operationProgress",
            [](const LoadingManager& m) { return m.operation ? m.operation->progress() : -1.0f; })
        .readOnly("operationDone",
                  [](const LoadingManager& m) { return m.operation && m.operation->isDone(); })
        .readOnly("allowSceneActivation",
                  [](const LoadingManager& m) {
                      return m.operation && m.operation->allowSceneActivation;
                  })
        .op("StartLoading", &LoadingManager::StartLoading)
        .op("LoadLevel", &LoadingManager::LoadLevel)
        .op("SwitchScene", &LoadingManager::SwitchScene);
}

LoadingManager* LoadingManager::instance(const Engine& engine) {
    return engine.instance<LoadingManager>();
}

void LoadingManager::awake() {
    engine().registerInstance<LoadingManager>(this);
}

void LoadingManager::start() {
    invokeRepeating("StartLoading", kFirstImageRestart, kImageRestartPeriod);
}

void LoadingManager::StartLoading() {
    // Hiding comes before the active check, so the row is cleared even when no new reveal can
    // start.
    for (Image* image : loadingImages)
        if (image) image->gameObject().setActive(false);
    // A routine runs only while its object is active; the repeating call goes on regardless.
    if (gameObject().activeInHierarchy()) startRoutine(showImages(), "StartLoading");
}

Routine LoadingManager::showImages() {
    // Copied: the images stay those of this restart even if the field changes meanwhile.
    const std::vector<Image*> images = loadingImages;
    // With 0.5 s steps and a 2 s period, the first three images appear 0.5, 1.0 and 1.5 s after a
    // restart; a fourth would fall due just as the next restart hides the row.
    for (Image* image : images) {
        co_await WaitSeconds{kImageStep};
        if (image) image->gameObject().setActive(true);
    }
}

void LoadingManager::LoadLevel(std::string name) {
    startRoutine(loadAsynchronously(std::move(name)), "LoadLevel");
}

std::string LoadingManager::percentText(float p) {
    // Rounds to nearest instead of cutting off, so 0.456 gives "46 %".
    return std::to_string(std::lround(double(p) * 100.0)) + " %";
}

Routine LoadingManager::loadAsynchronously(std::string name) {
    // The local pointer keeps this loop on its own load even if a later LoadLevel replaces the
    // operation field.
    const std::shared_ptr<AsyncSceneLoad> load = engine().scenes().loadHeld(name);
    operation = load;
    while (!load->isDone()) {
        // A load that failed (the scene manager logged why) or was replaced never finishes.
        if (load->failed()) co_return;
        // Held progress ends at 0.9, so the division stretches it to the full bar: 0.45 shows as
        // 0.5 and 0.9 as 1. The clamp keeps the values after activation at 1.
        const float p = std::clamp(load->progress() / kReadyProgress, 0.0f, 1.0f);
        if (loadingBar) loadingBar->value = p;
        if (loadingText) loadingText->text = percentText(p);
        if (load->progress() >= kReadyProgress && LoadButton) LoadButton->interactable = true;
        co_await NextFrame{};
    }
}

void LoadingManager::SwitchScene() {
    // Before the first LoadLevel this does nothing, and the permission is not remembered for a
    // later load.
    if (operation) operation->allowSceneActivation = true;
}

WL_REGISTER_CLASS(LoadingManager);

}  // namespace wl
