/*
 * Holds the splash for a fixed wait, then picks the next scene from the stored tutorial state.
 */
#include "game/flow/Splash.h"

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "game/profile/Tutorial.h"

namespace wl {

void Splash::describe(Registry& registry) {
    registry.add<Splash>("_Splash").op("WaitFormenu", &Splash::WaitFormenu);
}

void Splash::start() {
    invoke("WaitFormenu", kWait);
}

void Splash::WaitFormenu() {
    // Read when the wait ends, not in start, so a change stored during those 3 s still counts.
    const bool tutorialPending = profile::tutorialPending(engine().store());
    engine().scenes().loadDirect(tutorialPending ? "GamePlay" : "MainMenu");
}

WL_REGISTER_CLASS(Splash);

}  // namespace wl
