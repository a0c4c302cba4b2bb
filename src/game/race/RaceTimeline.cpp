/*
 * Looks up a follow-up step by linear search and returns a reference into the constant table,
 * valid for the program's whole life.
 */
#include "game/race/RaceTimeline.h"

#include <stdexcept>
#include <string>

namespace wl {

const RaceTimeline::Step& RaceTimeline::next(std::string_view after) {
    for (const Step& step : Steps)
        if (step.after == after) return step;
    throw std::invalid_argument("the race timeline has no step after '" + std::string(after) + "'");
}

}  // namespace wl
