#include "platform/analytics/AnalyticsService.h"

#include <array>
#include <cmath>
#include <ctime>

#include <nlohmann/json.hpp>

namespace wl {

namespace {

// ISO 8601 in UTC with milliseconds: "2026-12-24T05:29:08.123Z".
std::string utcTimestamp(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto sinceEpoch = time.time_since_epoch();
    const auto secondsPart = floor<seconds>(sinceEpoch);
    const auto millis = duration_cast<milliseconds>(sinceEpoch - secondsPart).count();
    const std::time_t whole = static_cast<std::time_t>(secondsPart.count());
    std::tm utc{};
    gmtime_r(&whole, &utc);
    std::array<char, 40> text{};
    const size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &utc);
    std::array<char, 8> fraction{};
    std::snprintf(fraction.data(), fraction.size(), ".%03dZ", static_cast<int>(millis));
    return std::string(text.data(), length) + fraction.data();
}

}  // namespace

AnalyticsService::AnalyticsService(std::filesystem::path file, FailureReport reportFailure,
                                   Clock clock)
    : log_(std::move(file)), reportFailure_(std::move(reportFailure)), clock_(std::move(clock)) {}

std::string AnalyticsService::line(std::string_view name,
                                   std::chrono::system_clock::time_point time,
                                   double playTimeSeconds) {
    nlohmann::ordered_json event;
    event["event"] = name;
    event["time"] = utcTimestamp(time);
    // In milliseconds' steps, as the counter's single precision holds no more; a damaged
    // counter still gives a line every JSON reader takes.
    event["playTime"] =
        std::isfinite(playTimeSeconds) ? std::round(playTimeSeconds * 1000) / 1000 : 0.0;
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsService::customEvent(std::string_view name, double playTimeSeconds) {
    lastEvent_.assign(name);
    const auto failure = log_.append(line(name, clock_(), playTimeSeconds));
    if (!failure || failureReported_) return;
    failureReported_ = true;
    if (reportFailure_)
        reportFailure_("analytics: cannot write " + log_.file().string() + " (" + *failure +
                       "); events are not kept until it can");
}

}  // namespace wl
