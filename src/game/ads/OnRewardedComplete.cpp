/*
 * Turns a completed rewarded video into coins or fuel in the preference store. Adapters come in
 * through the static `giveReward`, which finds the live dispatcher and calls `GiveReward`. Both
 * the request and its pending flag live in the store, so the networks need not know what the
 * player is to get.
 */
#include "game/ads/OnRewardedComplete.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/menu/Menu_Manager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/SaturatingAdd.h"
#include "game/selection/RaceSelection.h"

namespace wl {

namespace keys = profile::keys;

namespace {

// These numbers are compared with the integer stored under `RewardID`, so they have to match what
// the menu writes there.
enum RewardId { CashReward = 0, FuelReward = 1, DoubleDailyReward = 2 };

}  // namespace

void OnRewardedComplete::describe(Registry& registry) {
    registry.add<OnRewardedComplete>("OnRewardedComplete")
        .op("GiveReward", &OnRewardedComplete::GiveReward);
}

OnRewardedComplete* OnRewardedComplete::instance(const Engine& engine) {
    return engine.instance<OnRewardedComplete>();
}

void OnRewardedComplete::giveReward(Engine& engine, std::string_view network) {
    if (OnRewardedComplete* dispatcher = instance(engine)) {
        dispatcher->GiveReward();
        return;
    }
    engine.log().error(std::string(network) +
                       ": a rewarded video completed with no reward dispatcher; the reward "
                       "stays pending");
}

void OnRewardedComplete::awake() {
    if (instance(engine())) {
        engine().destroyLater(gameObject());
        return;
    }
    engine().registerInstance(this);
}

void OnRewardedComplete::GiveReward() {
    PreferenceStore& store = engine().store();
    // Any value but 1 means nothing is pending, so a second report for the same video stops here.
    if (store.getInt(keys::FreeCash) != 1) return;
    const int rewardId = store.getInt(keys::RewardID);
    Menu_Manager* menu = Menu_Manager::instance(engine());
    if (rewardId == DoubleDailyReward && !menu) {
        // The prize to double is the menu's; without it the amount is unknown, so the reward
        // waits for a video completed while the menu is up rather than paying a guess.
        engine().log().error(
            "OnRewardedComplete: the doubled daily prize needs the menu; the reward stays "
            "pending");
        return;
    }
    // Cleared after the menu check, which must be able to leave the reward pending, and before
    // paying, so a repeated call can't pay twice. An unknown `RewardID` uses up the flag as well.
    store.setInt(keys::FreeCash, 0);
    switch (rewardId) {
        case CashReward:
            // With 500 coins stored, the 2000 of `kFreeCash` make 2500.
            profile::addToKey(store, keys::Coins, kFreeCash);
            break;
        case FuelReward:
            profile::addToKey(store, keys::Fuel, kFreeFuel);
            // The fuel is stored either way; only the display needs the race selection to exist.
            if (RaceSelection* selection = RaceSelection::instance(engine())) selection->showFuel();
            break;
        case DoubleDailyReward:
            // `menu` can't be null here, since the check above has already returned in that case.
            profile::addToKey(store, keys::Coins, menu->DobuleReward);
            if (menu->doublRewardCollect) menu->doublRewardCollect->setActive(false);
            break;
        default:
            engine().log().info("OnRewardedComplete: RewardID " + std::to_string(rewardId) +
                                " names no reward; nothing paid");
            break;
    }
}

WL_REGISTER_CLASS(OnRewardedComplete);

}  // namespace wl
