#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wl {

// One day's prize of the daily-reward calendar: an amount of cash and the localisation key of
// its unit ("daily.unit.cash").
struct DailyPrize {
    int amount = 0;
    std::string unit;
};

// The calendar's prize list, in day order (day 1 first), from a file such as
// assets/data/dailyRewards.json: {"prizes": [{"amount": 500, "unit": "daily.unit.cash"}, ...]}.
// Throws std::runtime_error naming the file and the entry at fault.
std::vector<DailyPrize> readDailyPrizes(const std::filesystem::path& file);

}  // namespace wl
