#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/analytics/EventLogFile.h"

namespace wl {

// The device's analytics service: custom events by name, and the standard game-start event.
// Each event is kept as one JSON line of the event log (analytics.jsonl in the data dir):
//   {"event":"ShopOpened_GameTime:0:1:5","time":"2026-12-24T05:29:08.123Z","playTime":65.4}
// with the wall-clock time it was sent (UTC) and the play time the sender counts. Events are
// fire-and-forget: when the log cannot be written the game goes on, the failure is reported
// once (one log line for the whole run), and later events try again.
class AnalyticsService {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using FailureReport = std::function<void(const std::string& line)>;

    static constexpr std::string_view GameStartEvent = "game_start";

    AnalyticsService(std::filesystem::path file, FailureReport reportFailure,
                     Clock clock = std::chrono::system_clock::now);

    void customEvent(std::string_view name, double playTimeSeconds);
    void gameStart(double playTimeSeconds) { customEvent(GameStartEvent, playTimeSeconds); }

    // The name of the last event sent this run, "" before the first.
    const std::string& lastEvent() const { return lastEvent_; }
    // The JSON line for an event (what the log holds, without the newline).
    static std::string line(std::string_view name, std::chrono::system_clock::time_point time,
                            double playTimeSeconds);

private:
    EventLogFile log_;
    FailureReport reportFailure_;
    Clock clock_;
    std::string lastEvent_;
    bool failureReported_ = false;
};

}  // namespace wl
