#pragma once

#include <optional>
#include <string_view>

namespace wl {

// The three kinds of ad a network serves.
enum class AdKind { Interstitial, Rewarded, Banner };

inline constexpr AdKind kAdKinds[] = {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner};

// "interstitial", "rewarded", "banner": the names scripts and settings use.
std::string_view adKindName(AdKind kind);
std::optional<AdKind> adKindNamed(std::string_view name);

// How a full-screen ad on show ends.
enum class AdOutcome {
    Finished,  // watched to its end (a rewarded video then earns its reward) and closed
    Skipped,   // closed before its end
    Failed,    // could not be shown after all
};

// Where a banner sits on the screen.
enum class BannerSpot { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center };

// "top", "top-left", ...: the banner's position as scripts read it.
std::string_view bannerSpotName(BannerSpot spot);

}  // namespace wl
