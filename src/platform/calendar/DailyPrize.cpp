#include "platform/calendar/DailyPrize.h"

#include "engine/core/JsonFile.h"

namespace wl {

namespace {

constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
constexpr int kMaxDays = 31;
constexpr int kMaxAmount = 1'000'000;

}  // namespace

std::vector<DailyPrize> readDailyPrizes(const std::filesystem::path& file) {
    const nlohmann::json document = readJsonFile(file, kMaxFileBytes);
    JsonFields fields(file);
    const nlohmann::json& list = fields.array(fields.object(document, "the file"), "prizes", "top");
    if (list.empty() || list.size() > kMaxDays)
        fields.fail("prizes", "expected 1 to " + std::to_string(kMaxDays) + " prizes");
    std::vector<DailyPrize> prizes;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "prizes[" + std::to_string(i) + "]";
        const nlohmann::json& entry = fields.object(list[i], where);
        prizes.push_back({fields.integer(entry, "amount", 0, kMaxAmount, where),
                          fields.string(entry, "unit", where)});
    }
    return prizes;
}

}  // namespace wl
