#pragma once

#include "game/crosspromo/CrossPromotionHandler.h"

namespace wl {

class GameObject;
class Registry;

// The fullscreen cross-promotion panel: the same icon and play button inside a window that the
// ad placements or a "More games" button open. The component sits outside its window, so that
// hiding the window does not stop its downloads.
class FullscreenCrossPromotionHandler : public CrossPromotionHandler {
public:
    static constexpr const char* kDescriptorUrlSetting = "crosspromo.fullscreen.url";
    // Leaves the window's closing animation time to play.
    static constexpr double kCloseDelay = 0.55;

    GameObject* PromoWindow = nullptr;

    static void describe(Registry& registry);
    bool& updatesChecked() override;

    void OpenPromotion();
    void CloseFullscreenCrosspormotion();

protected:
    std::unique_ptr<CrossPromoUtils> makeUtils(std::filesystem::path dataDir) const override;
    const char* descriptorUrlSetting() const override { return kDescriptorUrlSetting; }

private:
    void Close();
};

}  // namespace wl
