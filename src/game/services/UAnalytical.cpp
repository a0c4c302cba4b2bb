/*
 * Keeps a play-time counter and turns game moments into analytics events sent with it. The named
 * event operations take their text from AnalyticsTexts and pass it to logEvent, which looks the
 * analytics service up anew and drops the event when there is none. awake puts the component in
 * place as AnalyticsLog, lateUpdate counts time and watches for a quit request, and onDestroy is
 * the fallback for the quit event.
 */
#include "game/services/UAnalytical.h"

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "game/services/AnalyticsTexts.h"
#include "platform/analytics/AnalyticsService.h"

namespace wl {

void UAnalytical::describe(Registry& registry) {
    registry.add<UAnalytical>("UAnalytical")
        .readOnly("playTime", &UAnalytical::playTime)
        .op("LogEvent", &UAnalytical::LogEvent)
        .op("GameQuitLogEvent", &UAnalytical::GameQuitLogEvent)
        .op("OpenGarageEventLog", &UAnalytical::OpenGarageEventLog)
        .op("OpenShopEventLog", &UAnalytical::OpenShopEventLog)
        .op("MissionOrLevelStartedEventLog", &UAnalytical::MissionOrLevelStartedEventLog)
        .op("PauseEventLog", &UAnalytical::PauseEventLog)
        .op("BackToMenuFromPauseEventLog", &UAnalytical::BackToMenuFromPauseEventLog)
        .op("BackToMenuFromMissionResultEventLog",
            &UAnalytical::BackToMenuFromMissionResultEventLog)
        .op("NextFromMissionResultEventLog", &UAnalytical::NextFromMissionResultEventLog);
}

AnalyticsService* UAnalytical::service() const {
    return engine().service<AnalyticsService>();
}

void UAnalytical::awake() {
    engine().provide<AnalyticsLog>(this);
    if (auto* analytics = service()) analytics->gameStart(playTime_);
}

void UAnalytical::lateUpdate() {
    // Time is added before the quit check, so the quit event includes the frame in which the
    // request is noticed.
    playTime_ += static_cast<float>(engine().time().deltaTime);
    const auto* application = engine().service<Application>();
    if (application && application->quitRequested()) sendQuitOnce();
}

void UAnalytical::onDestroy() {
    // Its root lives for the run, so it goes only when the game ends (a closed window, a
    // signal) even when no quit was asked for.
    sendQuitOnce();
    // Withdraws only its own registration: if another AnalyticsLog has been provided since awake,
    // that one stays.
    if (engine().service<AnalyticsLog>() == this) engine().provide<AnalyticsLog>(nullptr);
}

void UAnalytical::sendQuitOnce() {
    // A quit request can hold for several frames and onDestroy comes after it, so the flag lets
    // just the first of these calls send. GameQuitLogEvent does not set it: a direct call to that
    // sends an event of its own.
    if (quitSent_) return;
    quitSent_ = true;
    GameQuitLogEvent();
}

void UAnalytical::logEvent(std::string_view message) {
    if (auto* analytics = service()) analytics->customEvent(message, playTime_);
}

void UAnalytical::GameQuitLogEvent() {
    logEvent(AnalyticsTexts::gameQuit(playTime_));
}

void UAnalytical::OpenGarageEventLog() {
    logEvent(AnalyticsTexts::garageOpened(playTime_));
}

void UAnalytical::OpenShopEventLog() {
    logEvent(AnalyticsTexts::shopOpened(playTime_));
}

void UAnalytical::MissionOrLevelStartedEventLog(int MissionNumber) {
    logEvent(AnalyticsTexts::missionStartedNumbered(MissionNumber, playTime_));
}

void UAnalytical::MissionResultEventLog(int LevelScore, bool IsMissionSuccessful) {
    // The text is built without the play time, but logEvent still passes playTime_ along with it.
    logEvent(AnalyticsTexts::missionResult(LevelScore, IsMissionSuccessful));
}

void UAnalytical::ItemPurchaseEventLog(const std::string& ItemName, int ItemPrice) {
    logEvent(AnalyticsTexts::itemPurchased(ItemName, ItemPrice));
}

void UAnalytical::PauseEventLog() {
    logEvent(AnalyticsTexts::paused(playTime_));
}

void UAnalytical::BackToMenuFromPauseEventLog() {
    logEvent(AnalyticsTexts::backToMenuFromPause(playTime_));
}

void UAnalytical::BackToMenuFromMissionResultEventLog() {
    logEvent(AnalyticsTexts::backToMenuFromMissionResult(playTime_));
}

void UAnalytical::NextFromMissionResultEventLog() {
    logEvent(AnalyticsTexts::nextFromMissionResult(playTime_));
}

WL_REGISTER_CLASS(UAnalytical);

}  // namespace wl
