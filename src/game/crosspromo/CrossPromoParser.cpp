#include "game/crosspromo/CrossPromoParser.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace wl {

namespace {

using nlohmann::json;

// Parses TEXT, dropping whatever lies deeper than the limit and noting that it did.
json parseShallow(std::string_view text, bool& tooDeep) {
    auto limitDepth = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth <= CrossPromoParser::kMaxDepth) return true;
        tooDeep = true;
        return false;
    };
    return json::parse(text.begin(), text.end(), limitDepth, /*allow_exceptions=*/false);
}

// A key that is missing, null or of another JSON type reads as absent: the rest of the
// descriptor still counts.
const json* member(const json& object, const char* key, bool (json::*isKind)() const noexcept) {
    auto it = object.find(key);
    return it == object.end() || !((*it).*isKind)() ? nullptr : &*it;
}

std::string stringMember(const json& object, const char* key) {
    const json* value = member(object, key, &json::is_string);
    return value ? value->get<std::string>() : std::string();
}

// A whole number of 32 bits, however it is written (7, 7.0, 7e0); anything else reads as 0.
int versionOf(const json& document) {
    const json* value = member(document, "Version", &json::is_number);
    if (!value) return 0;
    if (value->is_number_unsigned()) {
        const auto version = value->get<std::uint64_t>();
        return version <= std::uint64_t(INT_MAX) ? int(version) : 0;
    }
    if (value->is_number_integer()) {
        const auto version = value->get<std::int64_t>();
        return version >= INT_MIN && version <= INT_MAX ? int(version) : 0;
    }
    const double version = value->get<double>();
    const bool whole = std::isfinite(version) && std::trunc(version) == version;
    return whole && version >= INT_MIN && version <= INT_MAX ? int(version) : 0;
}

CrossPromoDescriptor descriptorOf(const json& document) {
    if (!document.is_object()) throw std::invalid_argument("not a JSON object");
    CrossPromoDescriptor descriptor;
    descriptor.Version = versionOf(document);
    const std::string listKey =
        std::string(CrossPromoParser::kAppsListKey) + CrossPromoParser::kAndroidSuffix;
    if (const json* list = member(document, listKey.c_str(), &json::is_array)) {
        for (const json& node : *list)
            descriptor.Items.push_back(CrossPromoParser::parseItem(node));
    }
    descriptor.AppsCount = int(descriptor.Items.size());
    return descriptor;
}

}  // namespace

std::optional<CrossPromoDescriptor> CrossPromoParser::parseResponse(std::string_view text, Log& log,
                                                                    std::size_t maxBytes) {
    bool tooDeep = false;
    try {
        if (text.size() > maxBytes) throw std::invalid_argument("too big");
        const json document = parseShallow(text, tooDeep);
        if (document.is_discarded() || tooDeep) throw std::invalid_argument("not JSON");
        return descriptorOf(document);
    } catch (const std::exception&) {
        // Covers the refusals above and any failure inside the JSON reader itself.
        log.error("SelfCrossPromo: Json parse error");
        return std::nullopt;
    }
}

AppItem CrossPromoParser::parseItem(const json& node) {
    if (!node.is_object()) return {};
    return {stringMember(node, "AppTitle"), stringMember(node, "IconUrl"),
            stringMember(node, "Id")};
}

}  // namespace wl
