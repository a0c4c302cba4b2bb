#pragma once

#include <functional>
#include <string>

namespace wl {

class AnalyticsService;
class Console;
class PlayGamesClient;

// Command `services signin ok|fail` (what the next sign-in attempts answer); values
// `services score CONSTANT` (the best score posted to that leaderboard, 0 before any) and
// `services achievement CONSTANT` (the steps reached; 1 for an unlocked plain achievement).
// IDOF gives the id the settings hold for a constant.
void addServicesConsole(Console& console, PlayGamesClient& client,
                        std::function<std::string(const std::string& constant)> idOf);

// Value `analytics`: the text of the last analytics event, "" before any.
void addAnalyticsConsole(Console& console, const AnalyticsService& analytics);

}  // namespace wl
