/*
 * Finds the running ad controller by its registered class name and invokes an operation on it by
 * name, so callers need not know its class. The named helpers pack their values into one argument
 * and share the same lookup.
 */
#include "game/race/AdsLoaderLink.h"

#include <string>

#include "engine/object/Component.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

void AdsLoaderLink::call(Engine& engine, std::string_view operation, const Value& argument) {
    const ClassInfo* info = Registry::global().find(ClassName);
    if (!info) return;
    const std::vector<Component*> running = engine.liveComponents(*info);
    if (running.empty()) return;
    // With several loaders alive, only the first gets the call.
    Component* loader = running.front();
    const OperationInfo* op = info->operation(operation);
    // An absent loader is normal and stays silent, but a running one without this operation points
    // to a mismatched name, so that is logged.
    if (!op) {
        engine.log().error(std::string(ClassName) + " has no operation '" + std::string(operation) +
                           "'");
        return;
    }
    engine.guarded(loader, op->name, [&] { op->call(*loader, argument); });
}

void AdsLoaderLink::postAchievementIncrement(Engine& engine, std::string_view achievement,
                                             int increment) {
    call(engine, "PostAchievementIncrement",
         std::string(achievement) + " " + std::to_string(increment));
}

void AdsLoaderLink::postScoreToLeaderboard(Engine& engine, int score) {
    call(engine, "PostScoreToLeaderboard", score);
}

void AdsLoaderLink::missionResultEventLog(Engine& engine, int score, bool success) {
    call(engine, "MissionResultEventLog", std::to_string(score) + (success ? " true" : " false"));
}

}  // namespace wl
