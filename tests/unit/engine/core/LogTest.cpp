#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

// A log file on a full disk: one line says so, and logging goes on everywhere else.
TEST(LogTest, AFileThatCannotTakeALineIsDroppedWithOneError) {
    Log log;
    log.setEchoToStderr(false);
    ASSERT_TRUE(log.openFile("/dev/full"));

    log.info("race started");
    log.info("race finished");

    EXPECT_EQ(log.recordText(),
              "info: race started\n"
              "error: cannot write the log file /dev/full: No space left on device; it ends here\n"
              "info: race finished");
}

}  // namespace
}  // namespace wl
