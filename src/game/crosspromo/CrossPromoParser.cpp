#include "game/crosspromo/CrossPromoParser.h"

#include <climits>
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

// A missing or null key reads as the empty value of its kind.
const json* member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string stringMember(const json& object, const char* key) {
    const json* value = member(object, key);
    if (!value) return {};
    if (!value->is_string()) throw std::invalid_argument(std::string(key) + " is not a string");
    return value->get<std::string>();
}

int versionOf(const json& document) {
    const json* value = member(document, "Version");
    if (!value) return 0;
    if (value->is_number_unsigned()) {
        const auto version = value->get<std::uint64_t>();
        if (version <= std::uint64_t(INT_MAX)) return int(version);
    } else if (value->is_number_integer()) {
        const auto version = value->get<std::int64_t>();
        if (version >= INT_MIN && version <= INT_MAX) return int(version);
    }
    throw std::invalid_argument("Version is not an integer of 32 bits");
}

CrossPromoDescriptor descriptorOf(const json& document) {
    if (!document.is_object()) throw std::invalid_argument("not a JSON object");
    CrossPromoDescriptor descriptor;
    descriptor.Version = versionOf(document);
    const std::string listKey =
        std::string(CrossPromoParser::kAppsListKey) + CrossPromoParser::kAndroidSuffix;
    if (const json* list = member(document, listKey.c_str())) {
        if (!list->is_array()) throw std::invalid_argument(listKey + " is not an array");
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
    if (!node.is_object()) throw std::invalid_argument("an app is not a JSON object");
    return {stringMember(node, "AppTitle"), stringMember(node, "IconUrl"),
            stringMember(node, "Id")};
}

}  // namespace wl
