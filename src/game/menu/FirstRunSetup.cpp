/*
 * Puts a new profile's starting values into the preference store and reports from the "Onetime"
 * key whether that has happened. Menu_Manager asks done() before it calls write(), because write()
 * checks nothing itself and overwrites whatever the keys hold.
 */
#include "game/menu/FirstRunSetup.h"

#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/menu/FirstRunValues.h"
#include "game/profile/ProfileKeys.h"

namespace wl {

namespace keys = profile::keys;

bool FirstRunSetup::done(const PreferenceStore& store) {
    return store.getInt(keys::Onetime) != 0;
}

void FirstRunSetup::write(PreferenceStore& store, const FirstRunValues& values) {
    StoreTransaction transaction(store);
    for (int boat = 0; boat < profile::BoatCount; ++boat) {
        // One array feeds both stat loops: stats[i] goes under prefix i of each table, so
        // inKeyOrder() and both prefix tables have to keep the same order.
        const auto stats = values.stockStats[static_cast<size_t>(boat)].inKeyOrder();
        for (size_t i = 0; i < stats.size(); ++i)
            store.setInt(profile::key(profile::CurrentStatPrefixes[i], boat), stats[i]);
        for (size_t i = 0; i < stats.size(); ++i)
            store.setInt(profile::key(profile::StockStatPrefixes[i], boat), stats[i]);
        for (std::string_view prefix : profile::OwnedCountPrefixes)
            store.setInt(profile::key(prefix, boat), values.ownedUpgradeCount);
    }
    store.setInt(keys::Fuel, values.fuel);
    store.setInt(keys::CurrentSeasonNo, values.currentSeason);
    store.setInt(keys::UnlockLevel, values.unlockLevel);
    store.setInt(keys::Onetime, 1);
    store.setInt(keys::QualitySetting, values.qualitySetting);
    store.setInt(keys::Coins, values.coins);
    transaction.commit();
}

}  // namespace wl
