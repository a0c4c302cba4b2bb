#pragma once

#include "game/crosspromo/CrossPromoUtils.h"

namespace wl {

// The cache files of the fullscreen cross-promotion panel.
class FullscreenCrossPromoUtils : public CrossPromoUtils {
public:
    static constexpr const char* kSettingsFileName = "FullscreenCrossPromo.json";
    static constexpr const char* kIconPrefix = "FullscreenCrossPromotion";

    explicit FullscreenCrossPromoUtils(std::filesystem::path dataDir);
};

}  // namespace wl
