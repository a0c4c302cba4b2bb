/*
 * Finds "${...}" placeholders in JSON strings and replaces them with parameter values. Parsing and
 * filling are separate steps: placeholdersOf records positions, names, pointers and factors, and
 * filled() applies them to one set of parameters. A PrefabPlaceholders walks a prefab once, keeps
 * a site for each string with a placeholder, and fill() then writes only those strings into an
 * overlay. filledText does both steps at once for a single text.
 */
#include "engine/scene/PrefabPlaceholders.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace wl {

using nlohmann::json;

namespace {

// The value PLACEHOLDER names in PARAMS; null when PARAMS lacks the name and LENIENT.
std::optional<json> placeholderValue(const std::string& text,
                                     const PrefabPlaceholders::Placeholder& placeholder,
                                     const json& params, bool lenient) {
    // Checked before the name is looked up, so a bad factor is reported even when the parameter is
    // missing too, and even in lenient mode.
    if (placeholder.scalesByNoNumber)
        throw std::invalid_argument(
            "'" + text.substr(placeholder.start + 2, placeholder.end - placeholder.start - 2) +
            "' scales by no number");
    const std::string& name = placeholder.name;
    auto it = params.is_object() ? params.find(name) : params.end();
    if (it == params.end()) {
        if (lenient) return std::nullopt;
        throw std::invalid_argument("no parameter '" + name + "'");
    }
    const json* value = &*it;
    if (!placeholder.pointerText.empty()) {
        try {
            // Thrown only to reach the catch below, so a malformed pointer and one that finds
            // nothing give the same message.
            if (!placeholder.pointer) throw std::out_of_range("not a pointer");
            value = &value->at(*placeholder.pointer);
        } catch (const std::exception&) {
            throw std::invalid_argument("parameter '" + name + "' has nothing at " +
                                        placeholder.pointerText);
        }
    }
    if (!placeholder.factor) return *value;
    if (!value->is_number())
        throw std::invalid_argument("'" + placeholder.path + "' is not a number to scale");
    // The product is always a floating-point value: "${index * 2}" with index 3 gives 6.0, which
    // reads "6.0" inside a longer text.
    return json(value->get<double>() * *placeholder.factor);
}

}  // namespace

bool repeatsOverData(const json& spec) {
    return spec.contains("repeat") || spec.contains("each");
}

// "name", "name/json/pointer", either with " * factor".
std::vector<PrefabPlaceholders::Placeholder> PrefabPlaceholders::placeholdersOf(
    const std::string& text) {
    std::vector<Placeholder> out;
    size_t at = 0;
    while (true) {
        const size_t start = text.find("${", at);
        if (start == std::string::npos) break;
        const size_t end = text.find('}', start);
        // An unclosed "${" ends the scan, and filled() copies it through as plain text.
        if (end == std::string::npos) break;
        Placeholder placeholder;
        placeholder.start = start;
        placeholder.end = end;
        const std::string_view inside = std::string_view(text).substr(start + 2, end - start - 2);
        std::string_view path = inside;
        if (const size_t star = inside.find('*'); star != std::string_view::npos) {
            path = inside.substr(0, star);
            const std::string number(inside.substr(star + 1));
            size_t used = 0;
            try {
                placeholder.factor = std::stod(number, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // stod stops at the first character it can't use, so "2 " passes but "2x" is marked.
            // The same test catches a missing number, for which used is 0.
            if (used == 0 || number.find_first_not_of(' ', used) != std::string::npos)
                placeholder.scalesByNoNumber = true;
        }
        while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
        placeholder.path = std::string(path);
        // "boat/size/0" gives the name "boat" and the pointer text "/size/0". Without a slash,
        // substr takes the whole path as the name.
        const size_t slash = path.find('/');
        placeholder.name = std::string(path.substr(0, slash));
        if (slash != std::string_view::npos) {
            placeholder.pointerText = std::string(path.substr(slash));
            try {
                placeholder.pointer.emplace(placeholder.pointerText);
            } catch (const json::exception&) {
                // pointerText stays set while the pointer is empty, which is how placeholderValue
                // tells a malformed pointer from none.
                placeholder.pointer.reset();
            }
        }
        out.push_back(std::move(placeholder));
        at = end + 1;
    }
    return out;
}

json PrefabPlaceholders::filled(const std::string& text,
                                const std::vector<Placeholder>& placeholders, const json& params,
                                bool lenient) {
    std::string result;
    size_t at = 0;
    for (const Placeholder& placeholder : placeholders) {
        auto value = placeholderValue(text, placeholder, params, lenient);
        // With n = 3, the text "${n}" becomes the number 3, while "Boat${n}" goes on to be joined
        // as the string "Boat3".
        if (value && placeholder.start == 0 && placeholder.end + 1 == text.size())
            return std::move(*value);
        result.append(text, at, placeholder.start - at);
        if (!value)
            result.append(text, placeholder.start, placeholder.end + 1 - placeholder.start);
        else
            result += value->is_string() ? value->get_ref<const std::string&>() : value->dump();
        // Scanning goes on in the original text, so a "${" inside an inserted value is not filled
        // again.
        at = placeholder.end + 1;
    }
    result.append(text, at);
    return json(std::move(result));
}

std::optional<json> filledText(const std::string& text, const json& params, bool lenient) {
    if (text.find("${") == std::string::npos) return std::nullopt;
    return PrefabPlaceholders::filled(text, PrefabPlaceholders::placeholdersOf(text), params,
                                      lenient);
}

PrefabPlaceholders::PrefabPlaceholders(const json& prefab) {
    std::vector<const json*> around;
    collect(prefab, false, around);
}

// The walk substituteParams makes, in its order, so that the first problem is the same one.
void PrefabPlaceholders::collect(const json& value, bool lenient,
                                 std::vector<const json*>& around) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.find("${") == std::string::npos) return;
        // The site keeps the address of the string inside the prefab, which fill() later uses to
        // say what the overlay replaces.
        sites_.push_back({&value, lenient, placeholdersOf(text)});
        // The stack holds the containers from the top down to this string, so a reader can tell
        // which ones have a replaced value somewhere inside.
        holders_.insert(around.begin(), around.end());
    } else if (value.is_array() || value.is_object()) {
        // Leniency starts at the repeating object and covers everything below it, its "repeat" or
        // "each" text included. It never switches back on the way down.
        const bool keepForItems = lenient || (value.is_object() && repeatsOverData(value));
        around.push_back(&value);
        for (const json& item : value) collect(item, keepForItems, around);
        around.pop_back();
    }
}

ValueOverlay PrefabPlaceholders::fill(const json& params) const {
    ValueOverlay overlay(holders_);
    for (const Site& site : sites_)
        overlay.replace(*site.text, filled(site.text->get_ref<const std::string&>(),
                                           site.placeholders, params, site.lenient));
    return overlay;
}

}  // namespace wl
