/*
 * Applies a language by its index in the list and keeps the choice in the profile. Startup either
 * restores the stored index or goes through the same call that changes the language later, so a
 * first run is stored like a player's own choice. One index is shared by the names, the ticks and
 * the profile, so reordering the names changes what a saved choice means.
 */
#include "game/menu/SetLanguage.h"

#include <stdexcept>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/profile/ProfileKeys.h"
#include "platform/i18n/Localisation.h"

namespace wl {

namespace keys = profile::keys;

void SetLanguage::describe(Registry& registry) {
    registry.add<SetLanguage>("SetLanguage")
        .WL_FIELD(Languages)
        .WL_FIELD(Ticks)
        .op("ChangeLanguage", &SetLanguage::ChangeLanguage);
}

void SetLanguage::awake() {
    const PreferenceStore& store = engine().store();
    const int chosen = store.getInt(keys::SelectedLanguage);
    // With two languages, a stored 1 is known, but a stored 2 is past the end and falls through to
    // the next branch.
    const bool known = chosen >= 0 && static_cast<size_t>(chosen) < Languages.size();
    if (store.getInt(keys::IsLanguageSelected) == 1 && known) {
        apply(chosen);
        gameObject().setActive(false);
        showTick(chosen);
        return;
    }
    if (store.getInt(keys::IsLanguageSelected) == 1) {
        // A stored choice past the list: show the first language and let the player choose
        // again, keeping the stored value until they do.
        apply(0);
        showTick(0);
        return;
    }
    ChangeLanguage(0);
}

void SetLanguage::ChangeLanguage(int LanguageID) {
    if (LanguageID < 0 || static_cast<size_t>(LanguageID) >= Languages.size())
        throw std::invalid_argument("language " + std::to_string(LanguageID) + " is not in the " +
                                    std::to_string(Languages.size()) + " of the list");
    // A refused language returns here, leaving the stored choice and the tick as they were.
    if (!apply(LanguageID)) return;
    PreferenceStore& store = engine().store();
    StoreTransaction choice(store);
    store.setInt(keys::IsLanguageSelected, 1);
    store.setInt(keys::SelectedLanguage, LanguageID);
    choice.commit();
    showTick(LanguageID);
}

bool SetLanguage::apply(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Languages.size()) return false;
    auto* localisation = engine().service<Localisation>();
    // Without a localisation (tests, tools) the choice is still the player's to keep.
    return !localisation || localisation->setLanguage(Languages[static_cast<size_t>(index)]);
}

// Clears every tick first so that at most one stays on; an index without a tick leaves none.
void SetLanguage::showTick(int index) {
    for (GameObject* tick : Ticks)
        if (tick) tick->setActive(false);
    if (index >= 0 && static_cast<size_t>(index) < Ticks.size() &&
        Ticks[static_cast<size_t>(index)])
        Ticks[static_cast<size_t>(index)]->setActive(true);
}

WL_REGISTER_CLASS(SetLanguage);

}  // namespace wl
