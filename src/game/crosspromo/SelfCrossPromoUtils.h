#pragma once

#include "game/crosspromo/CrossPromoUtils.h"

namespace wl {

// The cache files of the in-screen cross-promotion panel.
class SelfCrossPromoUtils : public CrossPromoUtils {
public:
    static constexpr const char* kSettingsFileName = "Tesvora_SelfCrossPromo.json";
    static constexpr const char* kIconPrefix = "SelfCrossPromo_";

    explicit SelfCrossPromoUtils(std::filesystem::path dataDir);
};

}  // namespace wl
