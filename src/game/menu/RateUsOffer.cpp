/*
 * Polls the stored progress on a repeating timer until the rating dialog can be offered or is
 * ruled out. Each tick first tests the profile, then the dialogs it must wait for; only a dialog
 * still on screen keeps the timer running.
 */
#include "game/menu/RateUsOffer.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/menu/RateUs.h"
#include "game/profile/ProfileKeys.h"

namespace wl {

void RateUsOffer::describe(Registry& registry) {
    registry.add<RateUsOffer>("RateUsOffer")
        .WL_FIELD(afterWins)
        .WL_FIELD(waitFor)
        .op("TryOffer", &RateUsOffer::TryOffer);
}

void RateUsOffer::start() {
    invokeRepeating("TryOffer", kFirstLook, kLookAgain);
}

void RateUsOffer::TryOffer() {
    PreferenceStore& store = engine().store();
    const bool due = store.getInt(profile::keys::RateUs) == 0 &&
                     store.getInt(profile::keys::RateUsOffered) == 0 &&
                     store.getInt(profile::keys::ScoreForLeaderboard) >= afterWins;
    if (!due) return cancelInvoke("TryOffer");
    if (dialogOnScreen()) return;
    // The timer stops before the lookup, so a scene without the dialog is logged once, and the
    // offered flag stays 0 for a later visit.
    cancelInvoke("TryOffer");
    auto* dialog = engine().instance<RateUs>();
    if (!dialog) {
        engine().log().info("RateUsOffer: the scene has no rate-us dialog");
        return;
    }
    dialog->OpenRateUs();
    store.setInt(profile::keys::RateUsOffered, 1);
}

bool RateUsOffer::dialogOnScreen() const {
    for (const GameObject* object : waitFor)
        if (object && object->activeInHierarchy()) return true;
    return false;
}

WL_REGISTER_CLASS(RateUsOffer);

}  // namespace wl
