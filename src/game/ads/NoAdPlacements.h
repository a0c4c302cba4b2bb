#pragma once

#include "game/ads/AdPlacements.h"

namespace wl {

// The placements while the game has no ad placement controller yet: every request does
// nothing, as a device with no ad ready would show nothing. Replaced by the real controller.
class NoAdPlacements : public AdPlacements {
public:
    void show(AdPlacement) override {}
    void showBanner(BannerPosition) override {}
    void hideBanner() override {}
    void freeCash() override {}
};

}  // namespace wl
