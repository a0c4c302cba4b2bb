/*
 * Binds the shared cache-file code to the in-screen panel's own settings file name and icon
 * prefix.
 */
#include "game/crosspromo/SelfCrossPromoUtils.h"

namespace wl {

SelfCrossPromoUtils::SelfCrossPromoUtils(std::filesystem::path dataDir)
    : CrossPromoUtils(std::move(dataDir), kSettingsFileName, kIconPrefix) {}

}  // namespace wl
