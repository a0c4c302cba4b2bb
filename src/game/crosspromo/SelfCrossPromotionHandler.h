#pragma once

#include "game/crosspromo/CrossPromotionHandler.h"

namespace wl {

class Registry;

// The in-screen cross-promotion panel: an app's icon and a play button, shown with the screen
// that holds it.
class SelfCrossPromotionHandler : public CrossPromotionHandler {
public:
    static constexpr const char* kDescriptorUrlSetting = "crosspromo.self.url";

    static void describe(Registry& registry);
    bool& updatesChecked() override;

protected:
    std::unique_ptr<CrossPromoUtils> makeUtils(std::filesystem::path dataDir) const override;
    const char* descriptorUrlSetting() const override { return kDescriptorUrlSetting; }
};

}  // namespace wl
