#include "game/flow/Splash.h"

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "game/profile/ProfileKeys.h"

namespace wl {

void Splash::describe(Registry& registry) {
    registry.add<Splash>("_Splash").op("WaitFormenu", &Splash::WaitFormenu);
}

void Splash::start() {
    invoke("WaitFormenu", kWait);
}

void Splash::WaitFormenu() {
    const bool tutorialDone = engine().store().getInt(profile::keys::Tutorial) != 0;
    engine().scenes().loadDirect(tutorialDone ? "MainMenu" : "GamePlay");
}

WL_REGISTER_CLASS(Splash);

}  // namespace wl
