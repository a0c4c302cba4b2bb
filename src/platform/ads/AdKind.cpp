/*
 * Converts ad kinds to text and back through one switch, and banner spots to text.
 */
#include "platform/ads/AdKind.h"

namespace wl {

std::string_view adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Banner:
            return "banner";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "";
}

// Compares the name with adKindName of each kind, so both directions share one spelling. The match
// is exact: "rewarded" is found, "Rewarded" is not.
std::optional<AdKind> adKindNamed(std::string_view name) {
    for (AdKind kind : kAdKinds)
        if (adKindName(kind) == name) return kind;
    return std::nullopt;
}

std::string_view bannerSpotName(BannerSpot spot) {
    switch (spot) {
        case BannerSpot::Top:
            return "top";
        case BannerSpot::TopLeft:
            return "top-left";
        case BannerSpot::TopRight:
            return "top-right";
        case BannerSpot::Bottom:
            return "bottom";
        case BannerSpot::BottomLeft:
            return "bottom-left";
        case BannerSpot::BottomRight:
            return "bottom-right";
        case BannerSpot::Center:
            return "center";
    }
    return "";
}

}  // namespace wl
