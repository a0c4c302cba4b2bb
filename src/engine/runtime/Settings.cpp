#include "engine/runtime/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace wl {

void Settings::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    if (!document.is_object()) throw std::runtime_error(file.string() + ": expected an object");
    for (const auto& [key, value] : document.items()) {
        if (value.is_string())
            set(key, value.get<std::string>());
        else if (value.is_boolean())
            set(key, value.get<bool>() ? "true" : "false");
        else if (value.is_number())
            set(key, value.dump());
        else
            throw std::runtime_error(file.string() + "#/" + key + ": expected a scalar value");
    }
}

void Settings::applyOverride(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0)
        throw std::invalid_argument("--set expects key=value, got '" + std::string(assignment) +
                                    "'");
    set(std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1)));
}

std::optional<std::string> Settings::lookup(std::string_view key) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Settings::getString(std::string_view key, std::string fallback) const {
    return lookup(key).value_or(std::move(fallback));
}

double Settings::getDouble(std::string_view key, double fallback) const {
    auto text = lookup(key);
    if (!text) return fallback;
    try {
        size_t used = 0;
        double value = std::stod(*text, &used);
        return used == text->size() ? value : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

long long Settings::getInt(std::string_view key, long long fallback) const {
    auto text = lookup(key);
    if (!text) return fallback;
    try {
        size_t used = 0;
        long long value = std::stoll(*text, &used);
        return used == text->size() ? value : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    auto text = lookup(key);
    if (!text) return fallback;
    if (*text == "true" || *text == "1" || *text == "on") return true;
    if (*text == "false" || *text == "0" || *text == "off") return false;
    return fallback;
}

std::string Settings::describe() const {
    std::string lines;
    for (const auto& [key, value] : values_)
        lines += key + " = " + (secrets_.count(key) ? std::string("(secret)") : value) + "\n";
    return lines;
}

}  // namespace wl
