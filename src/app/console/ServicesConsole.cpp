/*
 * Gives scripts control of the sign-in outcome and a view of scores, achievements and the last
 * analytics event. A services value goes from the constant through idOf to an id, then to
 * bestScore or achievementSteps, which check the id against the client's catalogue before asking
 * for progress. The client and the analytics service are held by reference and must outlive the
 * registered closures.
 */
#include "app/console/ServicesConsole.h"

#include <algorithm>
#include <limits>

#include "app/console/Console.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/services/PlayGamesClient.h"

namespace wl {

namespace {

Value bestScore(const PlayGamesClient& client, const std::string& id) {
    // An unknown id is an error instead of 0, which would look like a leaderboard with no score
    // yet.
    if (!client.catalogue().leaderboardWithId(id))
        throw ScriptError("services score: no leaderboard with id '" + id + "'");
    const auto best = client.bestScore(id);
    if (!best) return 0;
    // The result is an int, so a larger 64-bit score is pinned to the limit: 3000000000 reads as
    // 2147483647 where int has 32 bits.
    return static_cast<int>(std::clamp<std::int64_t>(*best, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

Value achievementSteps(const PlayGamesClient& client, const std::string& id) {
    const auto* achievement = client.catalogue().achievementWithId(id);
    if (!achievement)
        throw ScriptError("services achievement: no achievement with id '" + id + "'");
    if (achievement->incremental()) return client.steps(*achievement);
    return client.unlocked(*achievement) ? 1 : 0;
}

}  // namespace

void addServicesConsole(Console& console, PlayGamesClient& client,
                        std::function<std::string(const std::string& constant)> idOf) {
    console.addCommand("services", [&client](const std::vector<Token>& args) {
        if (args.size() != 2 || args[0].text != "signin" ||
            (args[1].text != "ok" && args[1].text != "fail"))
            throw ScriptError("usage: services signin ok|fail");
        client.setSignInSucceeds(args[1].text == "ok");
    });
    // The 2 is the number of words that follow the value's name; the closure reads args[0] and
    // args[1] without a size check on that ground.
    console.addValue("services", 2,
                     [&client, idOf = std::move(idOf)](const std::vector<std::string>& args) {
                         const std::string id = idOf(args[1]);
                         if (id.empty())
                             throw ScriptError("services: no id is set for '" + args[1] + "'");
                         if (args[0] == "score") return bestScore(client, id);
                         if (args[0] == "achievement") return achievementSteps(client, id);
                         throw ScriptError("usage: services score|achievement CONSTANT");
                     });
}

void addAnalyticsConsole(Console& console, const AnalyticsService& analytics) {
    console.addValue("analytics", [&analytics] { return Value(analytics.lastEvent()); });
}

}  // namespace wl
