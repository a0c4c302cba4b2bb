/*
 * Keeps settings as text in one map and turns them into a type only when they are asked for.
 * loadFile fills the values and notes each key's type from its JSON value; applyOverride checks a
 * change against those types, so it has to run after the file is loaded. The typed getters and
 * accepts() share the same small readers, so text accepted for a type is also readable by the
 * getter of that type.
 */
#include "engine/runtime/Settings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/WholeFile.h"

namespace wl {

namespace {

// Null, arrays and objects give nothing, which loadFile reports. The spelling in the file decides
// the type: 5 is a WholeNumber and refuses an override of 5.5, while 5.0 is a Number and takes
// both.
std::optional<Settings::Type> typeOf(const nlohmann::json& value) {
    if (value.is_string()) return Settings::Type::Text;
    if (value.is_boolean()) return Settings::Type::Flag;
    if (value.is_number_integer()) return Settings::Type::WholeNumber;
    if (value.is_number_float()) return Settings::Type::Number;
    return std::nullopt;
}

// The match is exact and case-sensitive, so "True" or "yes" gives nothing.
std::optional<bool> readFlag(std::string_view text) {
    if (text == "true" || text == "1" || text == "on") return true;
    if (text == "false" || text == "0" || text == "off") return false;
    return std::nullopt;
}

// The whole text must be used up: "12ms" stops at 'm' and gives nothing, as do an empty text, a
// leading space or '+', and a value too large for long long.
std::optional<long long> readWholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", so the finite check is what refuses them.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

// Keys are stored as they are met, so a throw on a later key leaves the earlier ones set;
// releaseFile_ changes only after a full pass.
void Settings::loadFile(const std::filesystem::path& file) {
    const WholeFile::Contents contents = WholeFile::read(file, kMaxFileBytes);
    if (!contents.ok()) throw std::runtime_error(file.string() + ": " + contents.error);
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(contents.bytes);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    if (!document.is_object()) throw std::runtime_error(file.string() + ": expected an object");
    for (const auto& [key, value] : document.items()) {
        const std::optional<Type> type = typeOf(value);
        if (!type)
            throw std::runtime_error(file.string() + "#/" + key + ": expected a scalar value");
        // Texts are stored bare because dump() would put quotes around them. Other scalars use
        // dump(), so true becomes "true" and 20 becomes "20", which the readers parse back.
        types_[key] = *type;
        set(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    releaseFile_ = file;
}

void Settings::applyOverride(std::string_view assignment) {
    // Only the first '=' splits, so "query=a=b" sets query to "a=b". An empty value is let through
    // here and left to the type check.
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0)
        throw std::invalid_argument("--set expects key=value, got '" + std::string(assignment) +
                                    "'");
    const std::string key(assignment.substr(0, equals));
    const std::string_view value = assignment.substr(equals + 1);
    // types_ is filled by loadFile alone, so a key added through set() is still unknown here.
    const auto type = types_.find(key);
    if (type == types_.end())
        throw std::invalid_argument("--set: there is no setting '" + key + "' (the settings are " +
                                    (releaseFile_.empty()
                                         ? std::string("the release file's keys")
                                         : "the keys of " + releaseFile_.string()) +
                                    ")");
    if (!accepts(type->second, value))
        throw std::invalid_argument("--set " + key + " expects " + typeName(type->second) +
                                    ", got '" + std::string(value) + "'");
    set(key, std::string(value));
    // Marked last, so a refused assignment leaves no trace; set() on its own does not mark a key.
    overridden_.insert(key);
}

std::string Settings::typeName(Type type) {
    switch (type) {
        case Type::Text:
            return "a text";
        case Type::Flag:
            return "true or false";
        case Type::WholeNumber:
            return "a whole number";
        case Type::Number:
            return "a number";
    }
    return "a value";
}

bool Settings::accepts(Type type, std::string_view text) {
    switch (type) {
        case Type::Text:
            return true;
        case Type::Flag:
            return readFlag(text).has_value();
        case Type::WholeNumber:
            return readWholeNumber(text).has_value();
        case Type::Number:
            return readNumber(text).has_value();
    }
    return false;
}

std::optional<std::string> Settings::lookup(std::string_view key) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Settings::getString(std::string_view key, std::string fallback) const {
    return lookup(key).value_or(std::move(fallback));
}

// A WholeNumber such as "20" reads here as 20.0. The reverse fails: getInt stops at the '.' of
// "20.0" and returns its fallback.
double Settings::getDouble(std::string_view key, double fallback) const {
    auto text = lookup(key);
    if (!text) return fallback;
    return readNumber(*text).value_or(fallback);
}

long long Settings::getInt(std::string_view key, long long fallback) const {
    auto text = lookup(key);
    if (!text) return fallback;
    return readWholeNumber(*text).value_or(fallback);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    auto text = lookup(key);
    if (!text) return fallback;
    return readFlag(*text).value_or(fallback);
}

// Lines come out sorted by key, as the map keeps them.
std::string Settings::describe() const {
    std::string lines;
    for (const auto& [key, value] : values_)
        lines += key + " = " + (secrets_.count(key) ? std::string("(secret)") : value) + "\n";
    return lines;
}

}  // namespace wl
