#pragma once

#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "game/services/AnalyticsLog.h"

namespace wl {

class AnalyticsService;
class Registry;

// `UAnalytical`: sends the game's analytics events to the device's analytics service. When it
// is created it sends the standard game-start event and becomes the game's AnalyticsLog; it
// counts its own play time (game seconds, so a pause at time scale 0 does not count and a race
// at 2 counts double) after the other components' per-frame work; when the game quits it sends
// "GameQuit_GameplayTime: " with that time. It lives for the whole run (its root keeps its
// first copy). Its event operations are the direct forms of the game's events, timed by its
// own counter; the game sends its events through the ad and services facade instead.
class UAnalytical : public Component, public AnalyticsLog {
public:
    static void describe(Registry& registry);

    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

    // LogEvent: one custom event named MESSAGE, no parameters.
    void logEvent(std::string_view message) override;
    void LogEvent(const std::string& message) { logEvent(message); }

    void GameQuitLogEvent();
    void OpenGarageEventLog();
    void OpenShopEventLog();
    void MissionOrLevelStartedEventLog(int MissionNumber);
    void MissionResultEventLog(int LevelScore, bool IsMissionSuccessful);
    void ItemPurchaseEventLog(const std::string& ItemName, int ItemPrice);
    void PauseEventLog();
    void BackToMenuFromPauseEventLog();
    void BackToMenuFromMissionResultEventLog();
    void NextFromMissionResultEventLog();

    float playTime() const { return playTime_; }

private:
    AnalyticsService* service() const;
    void sendQuitOnce();

    float playTime_ = 0;
    bool quitSent_ = false;
};

}  // namespace wl
