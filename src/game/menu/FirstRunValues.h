#pragma once

#include <array>
#include <filesystem>

#include "game/profile/Boats.h"

namespace wl {

// A boat's five displayed stats, in the order of profile::CurrentStatPrefixes.
struct BoatStats {
    int power = 0;
    int weight = 0;
    int overall = 0;
    int traction = 0;
    int gearbox = 0;

    std::array<int, 5> inKeyOrder() const { return {power, weight, overall, traction, gearbox}; }
};

// What a new profile starts with: the stock stats of every boat (assets/data/boatStats.json)
// and the opening balance, season, level and settings (assets/data/firstRun.json).
struct FirstRunValues {
    std::array<BoatStats, profile::BoatCount> stockStats{};
    int coins = 0;
    int fuel = 0;
    int currentSeason = 0;
    int unlockLevel = 0;
    int qualitySetting = 0;
    int ownedUpgradeCount = 0;  // of each upgrade category, on every boat

    // Reads both files from DATA_FOLDER; throws std::runtime_error naming the file and entry.
    static FirstRunValues read(const std::filesystem::path& dataFolder);
};

}  // namespace wl
