/*
 * Connects the daily reward calendar to the player's coins, the reward panel and the menu. The
 * object offers itself as the engine's DailyRewardListener in awake(), and a claim then passes
 * through claimPrize(), which announces the prize before paying it. Closing the panel is a
 * separate step that records the reward check and leads on to the daily races.
 */
#include "game/selection/DailyRewardHooks.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/menu/Menu_Manager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/SaturatingAdd.h"
#include "game/selection/RaceSelection.h"
#include "game/ui/DialogMove.h"
#include "platform/i18n/Localisation.h"

namespace wl {

void DailyRewardHooks::describe(Registry& registry) {
    registry.add<DailyRewardHooks>("DailyRewardHooks")
        .WL_FIELD(RewardPanel)
        .WL_FIELD(RewardTxt)
        .op("CloseRewardPanel", &DailyRewardHooks::CloseRewardPanel);
}

void DailyRewardHooks::awake() {
    engine().provide<DailyRewardListener>(this);
}

void DailyRewardHooks::onDestroy() {
    // Withdraws only its own registration: if another listener has taken the place since, that one
    // stays.
    if (engine().service<DailyRewardListener>() == this)
        engine().provide<DailyRewardListener>(nullptr);
}

void DailyRewardHooks::claimPrize(int day, const DailyPrize& prize) {
    // Days count from 1, and a lower number neither opens the panel nor pays.
    if (day < 1) return;
    announcePrize(prize);
    profile::addToKey(engine().store(), profile::keys::Coins, prize.amount);
}

void DailyRewardHooks::announcePrize(const DailyPrize& prize) {
    const std::string unit = localisedText(engine(), prize.unit);
    if (RewardTxt) {
        // An amount below 1 is left out of the text: 500 gives a message with number and unit, 0
        // one with the unit alone.
        RewardTxt->text = prize.amount >= 1
                              ? formatText(localisedText(engine(), "daily.you_got_amount"),
                                           {std::to_string(prize.amount), unit})
                              : formatText(localisedText(engine(), "daily.you_got"), {unit});
    }
    if (RewardPanel) RewardPanel->setActive(true);
    // The amount reaches the menu even when the scene has no panel or text.
    if (Menu_Manager* menu = Menu_Manager::instance(engine())) menu->DobuleReward = prize.amount;
}

void DailyRewardHooks::CloseRewardPanel() {
    DialogMove::close(RewardPanel);
    // The key is written on closing, not on claiming, so while the panel is still open this class
    // has not yet set it.
    engine().store().setInt(profile::keys::DailyRewardCheck, 1);
    if (RaceSelection* selection = RaceSelection::instance(engine())) selection->openDailyRaces();
}

WL_REGISTER_CLASS(DailyRewardHooks);

}  // namespace wl
