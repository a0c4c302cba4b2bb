/*
 * Reads the leaderboards and achievements of a game-services account from a JSON file, and finds
 * entries by id or name. DefinitionFile::read() hands the top object to a callback, which passes
 * each list to its own reader; a bad entry is left out and the loop goes on, so later entries are
 * checked too. Lookups return pointers into the vectors, which stop being valid when a vector
 * grows or the catalogue goes away.
 */
#include "platform/services/GameServicesCatalogue.h"

#include <algorithm>

#include "engine/data/DefinitionFile.h"

namespace wl {

namespace {

using Need = DefinitionReader::Need;
using TextRule = DefinitionReader::Text;

// The member pointer lets one linear search serve ids and names of both entry types. With
// duplicates the first entry wins.
template <class Entry>
const Entry* findBy(const std::vector<Entry>& entries, std::string Entry::*member,
                    std::string_view value) {
    // read() leaves the ids empty, so without this an empty id would match the first entry that
    // has not been given one.
    if (value.empty()) return nullptr;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& entry) { return entry.*member == value; });
    return it == entries.end() ? nullptr : &*it;
}

void readLeaderboards(DefinitionReader& list, GameServicesCatalogue& catalogue) {
    for (size_t i = 0; i < list.size(); ++i) {
        DefinitionReader entry = list.item(i);
        if (!entry.expectObjectWith({"name", "title"}, "expected {\"name\": ..., \"title\": ...}"))
            continue;
        entry.onlyKeys({"name", "title"}, "a leaderboard");
        auto name = entry.text("name", Need::Required, TextRule::NonEmpty);
        auto title = entry.text("title", Need::Required, TextRule::NonEmpty);
        // Both fields have been read by now, so a bad name does not keep a bad title from being
        // reported. The empty string holds the place of the id, which stands between name and
        // title in the struct.
        if (name && title) catalogue.leaderboards.push_back({*name, "", *title});
    }
}

void readAchievements(DefinitionReader& list, GameServicesCatalogue& catalogue) {
    for (size_t i = 0; i < list.size(); ++i) {
        DefinitionReader entry = list.item(i);
        if (!entry.expectObjectWith({"name", "title", "description", "steps"},
                                    "expected {\"name\", \"title\", \"description\", \"steps\"}"))
            continue;
        entry.onlyKeys({"name", "title", "description", "steps"}, "an achievement");
        auto name = entry.text("name", Need::Required, TextRule::NonEmpty);
        auto title = entry.text("title", Need::Required, TextRule::NonEmpty);
        auto description = entry.text("description", Need::Required);
        // Zero is allowed because it marks a plain achievement, and the upper bound fits in the
        // int of totalSteps.
        auto steps = entry.integer("steps", Need::Required, {0, 1'000'000'000});
        if (name && title && description && steps)
            catalogue.achievements.push_back({*name, "", *title, *description, *steps});
    }
}

}  // namespace

const GameServicesCatalogue::Leaderboard* GameServicesCatalogue::leaderboardWithId(
    std::string_view id) const {
    return findBy(leaderboards, &Leaderboard::id, id);
}

const GameServicesCatalogue::Achievement* GameServicesCatalogue::achievementWithId(
    std::string_view id) const {
    return findBy(achievements, &Achievement::id, id);
}

const GameServicesCatalogue::Achievement* GameServicesCatalogue::achievementNamed(
    std::string_view name) const {
    return findBy(achievements, &Achievement::name, name);
}

GameServicesCatalogue GameServicesCatalogue::read(const std::filesystem::path& file) {
    GameServicesCatalogue catalogue;
    DefinitionFile::read(file, kMaxFileBytes, [&](DefinitionReader& top) {
        if (!top.expectObjectWith({"leaderboards", "achievements"},
                                  "expected {\"leaderboards\": [...], \"achievements\": [...]}"))
            return;
        top.onlyKeys({"leaderboards", "achievements"}, "the game-services account");
        // A missing or unusable list skips only its own reader, so problems in the other list are
        // still found.
        if (auto list = top.array("leaderboards", Need::Required))
            readLeaderboards(*list, catalogue);
        if (auto list = top.array("achievements", Need::Required))
            readAchievements(*list, catalogue);
    });
    return catalogue;
}

}  // namespace wl
