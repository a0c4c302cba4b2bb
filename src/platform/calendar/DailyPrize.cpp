/*
 * Turns a JSON prize list into a vector whose index is the day less one, checking its size, keys
 * and values on the way.
 */
#include "platform/calendar/DailyPrize.h"

#include "engine/data/DefinitionFile.h"

namespace wl {

namespace {

using Need = DefinitionReader::Need;

constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
constexpr size_t kMaxDays = 31;
constexpr int kMaxAmount = 1'000'000;

void readPrizes(DefinitionReader& list, std::vector<DailyPrize>& prizes) {
    // 1 and 31 entries pass; 0 and 32 are reported.
    if (list.size() == 0 || list.size() > kMaxDays)
        list.fail("expected 1 to " + std::to_string(kMaxDays) + " prizes");
    for (size_t i = 0; i < list.size(); ++i) {
        DefinitionReader entry = list.item(i);
        if (!entry.expectObject()) continue;
        entry.onlyKeys({"amount", "unit"}, "a prize");
        const auto amount = entry.integer("amount", Need::Required, {0, kMaxAmount});
        const auto unit = entry.text("unit", Need::Required);
        // Both values are read before either is tested, so a bad amount does not keep the unit
        // from being read. An entry lacking either adds no prize.
        if (amount && unit) prizes.push_back({*amount, *unit});
    }
}

}  // namespace

std::vector<DailyPrize> readDailyPrizes(const std::filesystem::path& file) {
    std::vector<DailyPrize> prizes;
    DefinitionFile::read(file, kMaxFileBytes, [&](DefinitionReader& top) {
        if (!top.expectObject()) return;
        top.onlyKeys({"prizes"}, "a prize list");
        if (auto list = top.array("prizes", Need::Required)) readPrizes(*list, prizes);
    });
    return prizes;
}

}  // namespace wl
