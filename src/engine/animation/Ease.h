#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wl {

// The easing curves a tween can follow, numbered by the codes scene authors know from the
// usual tween tools (1 is linear, then the in, out and in-out forms of each family in turn).
// The curves themselves are tweeny's.
enum class Ease : int {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween follows when it is given no curve: tweeny's own default.
inline constexpr Ease kDefaultEase = Ease::Linear;

// The eased progress (0 at 0, 1 at 1; back and elastic curves overshoot on the way) of PROGRESS
// in 0..1 along EASE.
float easeProgress(Ease ease, float progress);

// "linear", "inSine", "outSine", "inOutSine", ... "inOutBounce".
std::string_view easeName(Ease ease);
std::optional<Ease> parseEase(std::string_view name);
// Every name parseEase takes, comma-separated (for error messages).
std::string easeNames();

}  // namespace wl
