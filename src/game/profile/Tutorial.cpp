/*
 * Reads the tutorial state from the store on each call, caching nothing.
 */
#include "game/profile/Tutorial.h"

#include "engine/store/PreferenceStore.h"
#include "game/profile/ProfileKeys.h"

namespace wl::profile {

bool tutorialPending(const PreferenceStore& store) {
    return store.getInt(keys::Tutorial) == 0;
}

}  // namespace wl::profile
