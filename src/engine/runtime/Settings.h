#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace wl {

// Release settings: addresses, ids, timeouts, limits. Read from a JSON object of scalar values
// (the release file), changed by --set key=value. The release file names every setting there is
// and, by its value, the setting's type: --set refuses a key it does not hold or a value of
// another type. Keys listed as secret are never shown by describe().
class Settings {
public:
    enum class Type { Text, Flag, WholeNumber, Number };

    // A settings file is a page of keys; anything larger is not one.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    // Reads FILE; throws std::runtime_error naming the file and what is wrong.
    void loadFile(const std::filesystem::path& file);
    // "key=value" for a key of the release file with a value of its type; throws
    // std::invalid_argument naming the key and the type it takes.
    void applyOverride(std::string_view assignment);

    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    void markSecret(std::string key) { secrets_.insert(std::move(key)); }
    bool has(std::string_view key) const { return values_.count(std::string(key)) > 0; }
    // Whether --set gave KEY its value (for a setting whose release value is a default that the
    // kind of run may change).
    bool overridden(std::string_view key) const { return overridden_.count(std::string(key)) > 0; }

    std::string getString(std::string_view key, std::string fallback = "") const;
    double getDouble(std::string_view key, double fallback) const;
    long long getInt(std::string_view key, long long fallback) const;
    bool getBool(std::string_view key, bool fallback) const;

    // "key = value" lines with secrets masked, for --help and diagnostics.
    std::string describe() const;

    // What a value of TYPE looks like, for error messages ("true or false").
    static std::string typeName(Type type);
    // Whether TEXT reads as a value of TYPE.
    static bool accepts(Type type, std::string_view text);

private:
    std::optional<std::string> lookup(std::string_view key) const;

    std::map<std::string, std::string> values_;
    std::map<std::string, Type, std::less<>> types_;
    std::set<std::string> secrets_;
    std::set<std::string> overridden_;
    std::filesystem::path releaseFile_;
};

}  // namespace wl
