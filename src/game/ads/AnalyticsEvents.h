#pragma once

#include <string_view>

namespace wl {

// The player actions game code reports to analytics. Each is fire-and-forget: nothing is read
// back, retried or queued. The implementation composes the event texts (with the play time)
// and sends them. The app provides one; game code finds it with
// engine.service<AnalyticsEvents>().
class AnalyticsEvents {
public:
    virtual ~AnalyticsEvents() = default;

    // MissionResultEventLog: a race result with the cash it paid.
    virtual void missionResult(int score, bool success) = 0;
    // PauseEventLog: the race's pause button.
    virtual void paused() = 0;
    // BackToMenuFromPauseEventLog: sent by the race's resume button.
    virtual void backToMenuFromPause() = 0;
    // BackToMenuFromMissionResultEventLog: the race's back-to-menu button.
    virtual void backToMenuFromMissionResult() = 0;
    // OpenShopEventLog: the menu's shop button.
    virtual void openShop() = 0;
    // MissionOrLevelStartedEventLog: the race selection opened on SEASON.
    virtual void missionOrLevelStarted(int season) = 0;
    // OpenGarageEventLog: the menu opened the garage of a season's owned boats.
    virtual void openGarage() = 0;
    // ItemPurchaseEventLog: a purchase screen sold ITEM for PRICE.
    virtual void itemPurchased(std::string_view item, int price) = 0;
    // NextFromMissionResultEventLog: the result screen's next-race button.
    virtual void nextFromMissionResult() = 0;
};

}  // namespace wl
