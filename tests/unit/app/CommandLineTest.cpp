#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace wl {
namespace {

TEST(CommandLineTest, AtTakesOnlySecondsFromZeroOn) {
    EXPECT_DOUBLE_EQ(parseCommandLine({"--at", "2.5"}).screenshotAt, 2.5);
    EXPECT_DOUBLE_EQ(parseCommandLine({"--at", "0"}).screenshotAt, 0);
    for (const char* at : {"nan", "inf", "-inf", "-1", "1e400", "", "2s"})
        EXPECT_THROW(parseCommandLine({"--at", at}), UsageError) << at;
}

TEST(FramePacerTest, PacesToTheDisplayCappedByTheSetting) {
    struct Case {
        int maxFps;
        int refresh;
        bool vsync;
        double rate;
    };
    const Case cases[] = {
        {240, 0, false, 60},     // the display does not say: 60
        {240, 144, false, 144},  // the display's rate
        {240, 60, true, 61.8},   // with vsync a little above, so vsync does the pacing
        {30, 60, true, 30},      // the setting caps it
        {0, 60, false, 0},       // 0: unpaced
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FramePacer::rateFor(c.maxFps, c.refresh, c.vsync), c.rate, 1e-9)
            << c.maxFps << " " << c.refresh;
    EXPECT_FALSE(FramePacer(0).paced());
    EXPECT_EQ(FramePacer(50).period(), std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace wl
