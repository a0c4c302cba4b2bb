#include "game/GameClasses.h"

#include <mutex>

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "game/race/AIDriver.h"
#include "game/race/AIOpenent.h"
#include "game/race/AutoDriver.h"
#include "game/race/FloatingObj.h"
#include "game/race/GameManager.h"
#include "game/race/Multifollowcamera.h"
#include "game/race/Particleturnoverrating.h"
#include "game/race/Player.h"
#include "game/race/RaceKeys.h"
#include "game/race/RacePanel.h"
#include "game/race/RaceTutorialPrompts.h"
#include "game/race/RaceWater.h"
#include "game/race/Rotatematerial.h"
#include "game/race/Rotateobj.h"
#include "game/race/UIManager.h"
#include "game/race/UISoundEffectGamePlay.h"
#include "game/race/track/DragStripReferee.h"

namespace wl {

void registerGameClasses() {
    registerClasses();
    // Still to convert to WL_REGISTER_CLASS in their own files (they are being rewritten):
    // the race classes.
    static std::once_flag once;
    std::call_once(once, [] {
        Registry& registry = Registry::global();
        GameManager::describe(registry);
        Player::describe(registry);
        AIOpenent::describe(registry);
        AIDriver::describe(registry);
        AutoDriver::describe(registry);
        DragStripReferee::describe(registry);
        UIManager::describe(registry);
        RaceTutorialPrompts::describe(registry);
        UISoundEffectGamePlay::describe(registry);
        FloatingObj::describe(registry);
        Rotateobj::describe(registry);
        Rotatematerial::describe(registry);
        Particleturnoverrating::describe(registry);
        Multifollowcamera::describe(registry);
        RaceWater::describe(registry);
        RacePanel::describe(registry);
        RaceKeys::describe(registry);
    });
}

}  // namespace wl
