/*
 * Describes the game's own component classes to the global registry in one pass that is safe to
 * request repeatedly. registerGameClasses calls the static describe of each listed class in turn,
 * and each adds its own entry, so this function knows the classes but none of their fields. Call
 * it before looking up one of these classes by name in the registry.
 */
#include "game/GameClasses.h"

#include <mutex>

#include "engine/registry/Registry.h"
#include "game/crosspromo/FullscreenCrossPromotionHandler.h"
#include "game/crosspromo/SelfCrossPromotionHandler.h"
#include "game/flow/LoadingManager.h"
#include "game/flow/LoadingTap.h"
#include "game/flow/MainMenuScripts.h"
#include "game/flow/Splash.h"
#include "game/flow/TutorialFilAmount.h"
#include "game/flow/TutorialHandler.h"
#include "game/menu/Menu_Manager.h"
#include "game/menu/SetLanguage.h"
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
#include "game/selection/DailyRewardHooks.h"
#include "game/selection/RaceSelection.h"
#include "game/ui/SlideNumber.h"

namespace wl {

void registerGameClasses() {
    static std::once_flag once;
    // Callers arriving during the first run wait until it ends, and later ones return at once. If
    // a describe throws, the exception reaches the caller and the flag stays unset, so the next
    // call starts again from the top of the list.
    std::call_once(once, [] {
        [[maybe_unused]] Registry& registry = Registry::global();
        // The list is kept by hand: a class added to it needs its header included above and a line
        // here. Naming each describe directly also makes the linker bring in its definition when
        // the classes sit in a static library.
        SelfCrossPromotionHandler::describe(registry);
        FullscreenCrossPromotionHandler::describe(registry);
        Splash::describe(registry);
        LoadingManager::describe(registry);
        LoadingTap::describe(registry);
        MainMenuScripts::describe(registry);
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
        SlideNumber::describe(registry);
        Menu_Manager::describe(registry);
        SetLanguage::describe(registry);
        RaceSelection::describe(registry);
        DailyRewardHooks::describe(registry);
        TutorialHandler::describe(registry);
        TutorialFilAmount::describe(registry);
    });
}

}  // namespace wl
