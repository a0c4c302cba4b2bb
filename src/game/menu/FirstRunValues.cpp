/*
 * Loads a new profile's starting values from two JSON files into one FirstRunValues. read() hands
 * the same object to both file readers, which fill separate parts of it, and a DefinitionReader
 * checks keys, types and ranges on the way.
 */
#include "game/menu/FirstRunValues.h"

#include <string>

#include "engine/data/DefinitionFile.h"

namespace wl {

namespace {

using Need = DefinitionReader::Need;

constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
constexpr DefinitionReader::IntRange kStatRange{0, 10'000};
constexpr DefinitionReader::IntRange kAmountRange{0, 100'000'000};

int requiredInteger(DefinitionReader& object, std::string_view key,
                    DefinitionReader::IntRange range) {
    // The reader deals with a missing or out-of-range entry itself; the 0 only fills the int when
    // it returns no value.
    return object.integer(key, Need::Required, range).value_or(0);
}

void readBoatStats(DefinitionReader& entry, size_t boat, BoatStats& stats) {
    if (!entry.expectObject()) return;
    entry.onlyKeys({"boat", "power", "weight", "overall", "traction", "gearbox"}, "a boat's stats");
    const auto number = entry.integer("boat", Need::Required, {0, profile::BoatCount - 1});
    // The "boat" number is a check, not an index: the place in the list decides which boat gets
    // the stats. The third entry therefore has to say 2.
    if (number && *number != static_cast<int>(boat))
        entry.fail("boat", "expected boat " + std::to_string(boat) + " here");
    // The values are assigned by position, so this order has to match the field order of
    // BoatStats.
    stats = {requiredInteger(entry, "power", kStatRange),
             requiredInteger(entry, "weight", kStatRange),
             requiredInteger(entry, "overall", kStatRange),
             requiredInteger(entry, "traction", kStatRange),
             requiredInteger(entry, "gearbox", kStatRange)};
}

void readStockStats(const std::filesystem::path& file, FirstRunValues& values) {
    DefinitionFile::read(file, kMaxFileBytes, [&](DefinitionReader& top) {
        if (!top.expectObject()) return;
        top.onlyKeys({"stockStats"}, "the stock stats");
        auto list = top.array("stockStats", Need::Required);
        if (!list) return;
        // stockStats has a fixed size and is indexed with the list's positions below, so a list of
        // another length is refused before the loop.
        if (list->size() != values.stockStats.size()) {
            list->fail("expected " + std::to_string(values.stockStats.size()) + " boats, found " +
                       std::to_string(list->size()));
            return;
        }
        for (size_t i = 0; i < list->size(); ++i) {
            DefinitionReader entry = list->item(i);
            readBoatStats(entry, i, values.stockStats[i]);
        }
    });
}

void readOpening(const std::filesystem::path& file, FirstRunValues& values) {
    DefinitionFile::read(file, kMaxFileBytes, [&](DefinitionReader& top) {
        if (!top.expectObject()) return;
        top.onlyKeys({"coins", "fuel", "currentSeason", "unlockLevel", "qualitySetting",
                      "ownedUpgradeCount"},
                     "the first-run values");
        values.coins = requiredInteger(top, "coins", kAmountRange);
        values.fuel = requiredInteger(top, "fuel", kAmountRange);
        // Seasons count from 1 here, while boats in the other file count from 0.
        values.currentSeason = requiredInteger(top, "currentSeason", {1, profile::SeasonCount});
        values.unlockLevel = requiredInteger(top, "unlockLevel", {1, 100});
        values.qualitySetting = requiredInteger(top, "qualitySetting", {0, 2});
        values.ownedUpgradeCount = requiredInteger(top, "ownedUpgradeCount", {1, 4});
    });
}

}  // namespace

FirstRunValues FirstRunValues::read(const std::filesystem::path& dataFolder) {
    FirstRunValues values;
    readStockStats(dataFolder / "boatStats.json", values);
    readOpening(dataFolder / "firstRun.json", values);
    return values;
}

}  // namespace wl
