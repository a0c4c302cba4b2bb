#pragma once

#include "game/ads/AdPlacements.h"
#include "game/ads/AnalyticsEvents.h"

namespace wl {

class Engine;

// What the app provides as the game's AdPlacements and AnalyticsEvents: each call goes to the
// live AdsLoader, and does nothing while none exists (a scene without one, unit tests).
class AdsLoaderLink : public AdPlacements, public AnalyticsEvents {
public:
    explicit AdsLoaderLink(const Engine& engine) : engine_(engine) {}

    void show(AdPlacement placement) override;
    void showBanner(BannerPosition position) override;
    void hideBanner() override;
    void freeCash() override;

    void missionResult(int score, bool success) override;
    void paused() override;
    void backToMenuFromPause() override;
    void backToMenuFromMissionResult() override;
    void openShop() override;
    void missionOrLevelStarted(int season) override;
    void openGarage() override;
    void itemPurchased(std::string_view item, int price) override;
    void nextFromMissionResult() override;

private:
    const Engine& engine_;
};

}  // namespace wl
