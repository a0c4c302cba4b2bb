/*
 * Maps each easing code to its tweeny curve and to the name used in text. The name table and the
 * enum are tied together by position alone: code minus one is the index, and both directions of
 * the name lookup rely on it. Nothing here keeps state.
 */
#include "engine/animation/Ease.h"

#include <tweeny/easing.h>

#include <array>

namespace wl {

namespace {

// Must follow the order of the enum exactly. OutBack has code 27, so "outBack" has to stand at
// index 26; a name inserted in the wrong place shifts the meaning of all that follow it.
constexpr std::array<std::string_view, 31> kNames = {
    "linear",    "inSine",     "outSine",    "inOutSine",    "inQuad",    "outQuad",    "inOutQuad",
    "inCubic",   "outCubic",   "inOutCubic", "inQuart",      "outQuart",  "inOutQuart", "inQuint",
    "outQuint",  "inOutQuint", "inExpo",     "outExpo",      "inOutExpo", "inCirc",     "outCirc",
    "inOutCirc", "inElastic",  "outElastic", "inOutElastic", "inBack",    "outBack",    "inOutBack",
    "inBounce",  "outBounce",  "inOutBounce"};

// Running a curve from 0 to 1 makes its value the progress itself, which callers can scale to
// their own range. The word "template" is needed because run is a member template of a type that
// depends on Curve.
template <class Curve>
float run(const Curve& curve, float p) {
    return curve.template run<float>(p, 0.0f, 1.0f);
}

}  // namespace

float easeProgress(Ease ease, float p) {
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return run(E::linear, p);
        case Ease::InSine:
            return run(E::sinusoidalIn, p);
        case Ease::OutSine:
            return run(E::sinusoidalOut, p);
        case Ease::InOutSine:
            return run(E::sinusoidalInOut, p);
        case Ease::InQuad:
            return run(E::quadraticIn, p);
        case Ease::OutQuad:
            return run(E::quadraticOut, p);
        case Ease::InOutQuad:
            return run(E::quadraticInOut, p);
        case Ease::InCubic:
            return run(E::cubicIn, p);
        case Ease::OutCubic:
            return run(E::cubicOut, p);
        case Ease::InOutCubic:
            return run(E::cubicInOut, p);
        case Ease::InQuart:
            return run(E::quarticIn, p);
        case Ease::OutQuart:
            return run(E::quarticOut, p);
        case Ease::InOutQuart:
            return run(E::quarticInOut, p);
        case Ease::InQuint:
            return run(E::quinticIn, p);
        case Ease::OutQuint:
            return run(E::quinticOut, p);
        case Ease::InOutQuint:
            return run(E::quinticInOut, p);
        case Ease::InExpo:
            return run(E::exponentialIn, p);
        case Ease::OutExpo:
            return run(E::exponentialOut, p);
        case Ease::InOutExpo:
            return run(E::exponentialInOut, p);
        case Ease::InCirc:
            return run(E::circularIn, p);
        case Ease::OutCirc:
            return run(E::circularOut, p);
        case Ease::InOutCirc:
            return run(E::circularInOut, p);
        case Ease::InElastic:
            return run(E::elasticIn, p);
        case Ease::OutElastic:
            return run(E::elasticOut, p);
        case Ease::InOutElastic:
            return run(E::elasticInOut, p);
        case Ease::InBack:
            return run(E::backIn, p);
        case Ease::OutBack:
            return run(E::backOut, p);
        case Ease::InOutBack:
            return run(E::backInOut, p);
        case Ease::InBounce:
            return run(E::bounceIn, p);
        case Ease::OutBounce:
            return run(E::bounceOut, p);
        case Ease::InOutBounce:
            return run(E::bounceInOut, p);
    }
    // Reached only by a number cast to Ease that matches no curve; it then behaves as linear, in
    // line with easeName.
    return p;
}

// Accepts codes outside the enum: 0 gives index -1 and 32 gives index 31, and both come back as
// "linear".
std::string_view easeName(Ease ease) {
    const int index = static_cast<int>(ease) - 1;
    return index >= 0 && index < int(kNames.size()) ? kNames[size_t(index)] : "linear";
}

// The match is exact and case-sensitive. An unknown name gives no value, which leaves the choice
// between an error and a default to the caller.
std::optional<Ease> parseEase(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(int(i) + 1);
    return std::nullopt;
}

std::string easeNames() {
    std::string all;
    // The inner append adds the separator, or nothing before the first name, and the outer one
    // adds the name.
    for (std::string_view name : kNames) (all += all.empty() ? "" : ", ") += name;
    return all;
}

}  // namespace wl
