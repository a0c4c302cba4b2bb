#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/i18n/Localisation.h"

namespace wl {

class Log;

// Our localisation: one JSON file per language in a folder (assets/i18n/German.json), a flat
// object of key to text. The file's name is the language's name; only names found in the
// folder are ever opened. English is read at once and is the fallback; another language is
// read when first chosen. A file that is too large, not JSON, or holds anything but texts is
// refused with an error line naming the file, and that language is not used.
class StringTables : public Localisation {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

    StringTables(std::filesystem::path folder, Log& log);

    bool setLanguage(std::string_view name) override;
    const std::string& language() const override { return language_; }
    std::vector<std::string> languages() const override;
    std::string text(std::string_view key) override;
    int revision() const override { return revision_; }

    // The keys of the English table, sorted (for checks that every language is complete).
    std::vector<std::string> keys() const;
    // A language's table as read from its file; throws std::runtime_error naming the file.
    static std::map<std::string, std::string> readTable(const std::filesystem::path& file);

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    const Table* table(const std::string& name);

    std::filesystem::path folder_;
    Log& log_;
    std::set<std::string> available_;
    std::unordered_map<std::string, std::optional<Table>> loaded_;  // nullopt: refused
    std::string language_;
    std::set<std::string> reportedMissing_;  // "Language/key"
    int revision_ = 0;
};

}  // namespace wl
