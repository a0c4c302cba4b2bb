#include "game/menu/FirstRunValues.h"

#include <string>

#include "engine/core/JsonFile.h"

namespace wl {

namespace {

constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
constexpr int kMaxStat = 10'000;
constexpr int kMaxAmount = 100'000'000;

void readStockStats(const std::filesystem::path& file, FirstRunValues& values) {
    const nlohmann::json document = readJsonFile(file, kMaxFileBytes);
    JsonFields fields(file);
    const nlohmann::json& list =
        fields.array(fields.object(document, "the file"), "stockStats", "top");
    if (list.size() != values.stockStats.size())
        fields.fail("stockStats", "expected " + std::to_string(values.stockStats.size()) +
                                      " boats, found " + std::to_string(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "stockStats[" + std::to_string(i) + "]";
        const nlohmann::json& entry = fields.object(list[i], where);
        if (fields.integer(entry, "boat", 0, profile::BoatCount - 1, where) != static_cast<int>(i))
            fields.fail(where + ".boat", "expected boat " + std::to_string(i) + " here");
        values.stockStats[i] = {fields.integer(entry, "power", 0, kMaxStat, where),
                                fields.integer(entry, "weight", 0, kMaxStat, where),
                                fields.integer(entry, "overall", 0, kMaxStat, where),
                                fields.integer(entry, "traction", 0, kMaxStat, where),
                                fields.integer(entry, "gearbox", 0, kMaxStat, where)};
    }
}

void readOpening(const std::filesystem::path& file, FirstRunValues& values) {
    const nlohmann::json document = readJsonFile(file, kMaxFileBytes);
    JsonFields fields(file);
    const nlohmann::json& top = fields.object(document, "the file");
    values.coins = fields.integer(top, "coins", 0, kMaxAmount, "top");
    values.fuel = fields.integer(top, "fuel", 0, kMaxAmount, "top");
    values.currentSeason = fields.integer(top, "currentSeason", 1, profile::SeasonCount, "top");
    values.unlockLevel = fields.integer(top, "unlockLevel", 1, 100, "top");
    values.qualitySetting = fields.integer(top, "qualitySetting", 0, 2, "top");
    values.ownedUpgradeCount = fields.integer(top, "ownedUpgradeCount", 1, 4, "top");
}

}  // namespace

FirstRunValues FirstRunValues::read(const std::filesystem::path& dataFolder) {
    FirstRunValues values;
    readStockStats(dataFolder / "boatStats.json", values);
    readOpening(dataFolder / "firstRun.json", values);
    return values;
}

}  // namespace wl
