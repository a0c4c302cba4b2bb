/*
 * Prepares both boats when the component starts. The stored boat number is checked first, and the
 * resulting index then picks the hull to activate, the upgrade counts to add up and the season to
 * compare. Torque changes are added to what the player's controller already holds, so running the
 * setup twice would apply them twice.
 */
#include "game/race/GameManager.h"

#include <algorithm>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/profile/Boats.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Tutorial.h"
#include "game/race/RaceRules.h"
#include "platform/vehicle/VehicleController.h"

namespace wl {

namespace keys = profile::keys;

void GameManager::describe(Registry& registry) {
    registry.add<GameManager>("_GameManager")
        .WL_FIELD(PlayerBoat)
        .WL_FIELD(AIBoat)
        .WL_FIELD(upgradeapply)
        .WL_FIELD(seasonboatnum);
}

void GameManager::start() {
    const int boat = boatInUse();
    GameObject* playerBoat = activatePlayerBoat(boat);
    // Stays null when the slot is empty or the boat has no controller. The later steps then still
    // fill in upgradeapply and seasonboatnum but leave the torque alone.
    VehicleController* vehicle =
        playerBoat ? playerBoat->getComponent<VehicleController>() : nullptr;
    applyUpgradeBonus(boat, vehicle);
    activateAIBoat();
    applySeasonPenalty(boat, vehicle);
}

int GameManager::boatInUse() const {
    const int stored = engine().store().getInt(keys::WeaponNo);
    if (stored >= 0 && stored < static_cast<int>(PlayerBoat.size())) return stored;
    // A damaged profile must not leave the race without a boat: race the first one.
    engine().log().error("_GameManager: no boat " + std::to_string(stored) +
                         " in this race; racing boat 0");
    return 0;
}

GameObject* GameManager::activatePlayerBoat(int boat) {
    // The emptiness test has to come before the indexing, because boatInUse returns 0 even when
    // the list has no boats.
    if (PlayerBoat.empty() || !PlayerBoat[boat]) return nullptr;
    PlayerBoat[boat]->setActive(true);
    return PlayerBoat[boat];
}

void GameManager::applyUpgradeBonus(int boat, VehicleController* vehicle) {
    PreferenceStore& store = engine().store();
    // Counts from zero so that the field holds this boat's upgrades alone. Stored counts of 2, 7
    // and -1 would add 2, 4 and 0.
    upgradeapply = 0;
    // Owned counts, not fitted levels: a purchase helps from the moment it is made. A damaged
    // count reads as the store and workshop read it, held to 0-4, so it never adds torque no
    // purchase could have bought (or takes stock torque away).
    for (std::string_view prefix : profile::OwnedCountPrefixes)
        upgradeapply +=
            std::clamp(store.getInt(profile::key(prefix, boat)), 0, profile::MaxOwnedCount);
    if (vehicle) vehicle->engineTorque += RaceRules::upgradeTorqueBonus(upgradeapply);
}

void GameManager::activateAIBoat() {
    if (AIBoat.empty()) return;
    PreferenceStore& store = engine().store();
    const bool tutorialRace = profile::tutorialPending(store);
    // The result is used as an index directly, so aiBoatIndex has to stay within the size it is
    // given.
    const int index = RaceRules::aiBoatIndex(tutorialRace, store.getInt(keys::SeasonSelected),
                                             static_cast<int>(AIBoat.size()));
    GameObject* aiBoat = AIBoat[index];
    if (!aiBoat) return;
    aiBoat->setActive(true);
    if (auto* vehicle = aiBoat->getComponent<VehicleController>()) {
        // Replaces the boat's own top speed rather than adding to it.
        vehicle->maxSpeed = tutorialRace ? RaceRules::TutorialAIMaxSpeed
                                         : static_cast<float>(store.getInt(keys::AIBoatSpeed));
    }
}

void GameManager::applySeasonPenalty(int boat, VehicleController* vehicle) {
    seasonboatnum = profile::seasonOfBoat(boat);
    const int selected = engine().store().getInt(keys::SeasonSelected);
    // The bonus and the penalty are decided separately, so an upgraded boat can carry both.
    if (vehicle && RaceRules::seasonPenaltyApplies(seasonboatnum, selected))
        vehicle->engineTorque -= RaceRules::SeasonTorquePenalty;
}

WL_REGISTER_CLASS(GameManager);

}  // namespace wl
