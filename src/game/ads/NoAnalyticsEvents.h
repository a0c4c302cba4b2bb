#pragma once

#include "game/ads/AnalyticsEvents.h"

namespace wl {

// The events while the game has no analytics service yet: each one is dropped, as the game
// never waits for delivery anyway. Replaced by the real event log.
class NoAnalyticsEvents : public AnalyticsEvents {
public:
    void missionResult(int, bool) override {}
    void paused() override {}
    void backToMenuFromPause() override {}
    void backToMenuFromMissionResult() override {}
    void openShop() override {}
    void missionOrLevelStarted(int) override {}
    void openGarage() override {}
    void itemPurchased(std::string_view, int) override {}
    void nextFromMissionResult() override {}
};

}  // namespace wl
