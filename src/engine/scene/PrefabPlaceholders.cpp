#include "engine/scene/PrefabPlaceholders.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace wl {

using nlohmann::json;

namespace {

// The value a placeholder's text names: "name", "name/json/pointer", either with " * factor".
// Null when PARAMS lacks the name and LENIENT.
std::optional<json> placeholderValue(std::string_view text, const json& params, bool lenient) {
    std::string_view path = text;
    std::optional<double> factor;
    if (const size_t star = text.find('*'); star != std::string_view::npos) {
        path = text.substr(0, star);
        const std::string number(text.substr(star + 1));
        size_t used = 0;
        try {
            factor = std::stod(number, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || number.find_first_not_of(' ', used) != std::string::npos)
            throw std::invalid_argument("'" + std::string(text) + "' scales by no number");
    }
    while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
    const size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    auto it = params.is_object() ? params.find(name) : params.end();
    if (it == params.end()) {
        if (lenient) return std::nullopt;
        throw std::invalid_argument("no parameter '" + name + "'");
    }
    const json* value = &*it;
    if (slash != std::string_view::npos) {
        try {
            value = &value->at(json::json_pointer(std::string(path.substr(slash))));
        } catch (const json::exception&) {
            throw std::invalid_argument("parameter '" + name + "' has nothing at " +
                                        std::string(path.substr(slash)));
        }
    }
    if (!factor) return *value;
    if (!value->is_number())
        throw std::invalid_argument("'" + std::string(path) + "' is not a number to scale");
    return json(value->get<double>() * *factor);
}

}  // namespace

bool repeatsOverData(const json& spec) {
    return spec.contains("repeat") || spec.contains("each");
}

std::optional<json> filledText(const std::string& text, const json& params, bool lenient) {
    if (text.find("${") == std::string::npos) return std::nullopt;
    std::string result;
    size_t at = 0;
    while (true) {
        const size_t start = text.find("${", at);
        if (start == std::string::npos) break;
        const size_t end = text.find('}', start);
        if (end == std::string::npos) break;
        const auto value = placeholderValue(
            std::string_view(text).substr(start + 2, end - start - 2), params, lenient);
        if (value && start == 0 && end + 1 == text.size()) return *value;
        result.append(text, at, start - at);
        if (!value)
            result.append(text, start, end + 1 - start);
        else
            result += value->is_string() ? value->get_ref<const std::string&>() : value->dump();
        at = end + 1;
    }
    result.append(text, at);
    return json(std::move(result));
}

PrefabPlaceholders::PrefabPlaceholders(const json& prefab) {
    std::vector<const json*> around;
    collect(prefab, false, around);
}

// The walk substituteParams makes, in its order, so that the first problem is the same one.
void PrefabPlaceholders::collect(const json& value, bool lenient,
                                 std::vector<const json*>& around) {
    if (value.is_string()) {
        if (value.get_ref<const std::string&>().find("${") == std::string::npos) return;
        sites_.push_back({&value, lenient});
        holders_.insert(around.begin(), around.end());
    } else if (value.is_array() || value.is_object()) {
        const bool keepForItems = lenient || (value.is_object() && repeatsOverData(value));
        around.push_back(&value);
        for (const json& item : value) collect(item, keepForItems, around);
        around.pop_back();
    }
}

ValueOverlay PrefabPlaceholders::fill(const json& params) const {
    ValueOverlay overlay(holders_);
    for (const Site& site : sites_)
        if (auto filled =
                filledText(site.text->get_ref<const std::string&>(), params, site.lenient))
            overlay.replace(*site.text, std::move(*filled));
    return overlay;
}

}  // namespace wl
