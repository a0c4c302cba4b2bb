#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace wl {

// Release settings: addresses, ids, timeouts. Read from a JSON object of scalar values, changed
// by --set key=value. Keys listed as secret are never shown by describe().
class Settings {
public:
    // Reads FILE; throws std::runtime_error naming the file and what is wrong.
    void loadFile(const std::filesystem::path& file);
    // "key=value"; throws std::invalid_argument when there is no '='.
    void applyOverride(std::string_view assignment);

    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    void markSecret(std::string key) { secrets_.insert(std::move(key)); }
    bool has(std::string_view key) const { return values_.count(std::string(key)) > 0; }

    std::string getString(std::string_view key, std::string fallback = "") const;
    double getDouble(std::string_view key, double fallback) const;
    long long getInt(std::string_view key, long long fallback) const;
    bool getBool(std::string_view key, bool fallback) const;

    // "key = value" lines with secrets masked, for --help and diagnostics.
    std::string describe() const;

private:
    std::optional<std::string> lookup(std::string_view key) const;

    std::map<std::string, std::string> values_;
    std::set<std::string> secrets_;
};

}  // namespace wl
