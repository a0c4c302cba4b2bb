/*
 * Builds the settings key for a game-services constant and looks up its id under that key.
 */
#include "game/services/GPGSIds.h"

#include "engine/runtime/Settings.h"

namespace wl {

std::string GPGSIds::settingKey(std::string_view constant) {
    return "services." + std::string(constant);
}

std::string GPGSIds::idOf(const Settings& settings, std::string_view constant) {
    return settings.getString(settingKey(constant));
}

}  // namespace wl
