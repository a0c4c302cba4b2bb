/*
 * Checks that a number of seconds becomes hours, minutes and seconds without rounding or leading
 * zeros, by running one comparison over a table of cases.
 */
#include "game/services/ConvertToTime.h"

#include <gtest/gtest.h>

#include <ostream>

namespace wl {
namespace {

struct TimeCase {
    float seconds;
    const char* text;
};

// Names each case by its text, so test names stay the same from run to run.
void PrintTo(const TimeCase& timeCase, std::ostream* out) {
    *out << timeCase.text;
}

class ConvertToTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ConvertToTimeTest, TruncatesEachPart) {
    EXPECT_EQ(ConvertToTime(GetParam().seconds), GetParam().text);
}

// Fractions are dropped, so 3725.9 is 1 * 3600 + 2 * 60 + 5, or "1:2:5". Hours do not wrap at 24:
// 90061 gives 25. With 1e20 all three parts are held at the largest 32-bit int, as converting a
// larger float to int is undefined in C++.
INSTANTIATE_TEST_SUITE_P(Times, ConvertToTimeTest,
                         ::testing::Values(TimeCase{0.0f, "0:0:0"}, TimeCase{3725.9f, "1:2:5"},
                                           TimeCase{59.99f, "0:0:59"}, TimeCase{60.0f, "0:1:0"},
                                           TimeCase{3599.9f, "0:59:59"}, TimeCase{3600.0f, "1:0:0"},
                                           TimeCase{90061.0f, "25:1:1"},
                                           TimeCase{1e20f, "2147483647:2147483647:2147483647"}));

}  // namespace
}  // namespace wl
