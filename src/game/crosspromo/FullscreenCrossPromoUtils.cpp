/*
 * Binds the shared cache-file code to the fullscreen panel's own settings file name and icon
 * prefix.
 */
#include "game/crosspromo/FullscreenCrossPromoUtils.h"

namespace wl {

FullscreenCrossPromoUtils::FullscreenCrossPromoUtils(std::filesystem::path dataDir)
    : CrossPromoUtils(std::move(dataDir), kSettingsFileName, kIconPrefix) {}

}  // namespace wl
