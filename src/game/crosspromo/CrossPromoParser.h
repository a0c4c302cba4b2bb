#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "game/crosspromo/AppItem.h"
#include "game/crosspromo/CrossPromoDescriptor.h"

namespace wl {

class Log;

// Reads descriptor text into a CrossPromoDescriptor. The text comes from a web server or from a
// file on the device, so text that is not a descriptor at all (too big, not JSON, nested absurdly
// deep, not a JSON object) is refused as a parse error. Inside a descriptor a value of the wrong
// type reads as if its key were missing ("", 0, an empty list), so one odd value does not cost
// the whole descriptor.
class CrossPromoParser {
public:
    static constexpr std::size_t kDefaultMaxBytes = 1024 * 1024;
    // A descriptor is three levels deep; anything far deeper is not one.
    static constexpr int kMaxDepth = 16;
    static constexpr const char* kAppsListKey = "AppsList";
    static constexpr const char* kAndroidSuffix = "-Android";
    static constexpr const char* kIosSuffix = "-iOS";

    // The descriptor, or none after writing "SelfCrossPromo: Json parse error" to LOG.
    static std::optional<CrossPromoDescriptor> parseResponse(
        std::string_view json, Log& log, std::size_t maxBytes = kDefaultMaxBytes);
    // One element of the apps list; a key that is missing or not a string reads as "", and so
    // does every key of an element that is not an object.
    static AppItem parseItem(const nlohmann::json& node);
};

}  // namespace wl
