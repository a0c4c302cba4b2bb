/*
 * Maps platform kinds to their names and back; named() searches through name(), so each spelling
 * is kept in one switch.
 */
#include "platform/device/DevicePlatform.h"

namespace wl {

std::string_view DevicePlatform::name(Kind kind) {
    switch (kind) {
        case Kind::Android:
            return "android";
        case Kind::Ios:
            return "ios";
        case Kind::Desktop:
            return "desktop";
    }
    return "";
}

std::optional<DevicePlatform::Kind> DevicePlatform::named(std::string_view text) {
    for (Kind kind : {Kind::Android, Kind::Ios, Kind::Desktop})
        if (name(kind) == text) return kind;
    // Matching is case-sensitive: "ios" is found, "iOS" is not.
    return std::nullopt;
}

}  // namespace wl
