/*
 * Checks which addresses UrlOpener takes and what it does with them: record, log, refuse or hand
 * over to an xdg-open process. The tests that launch point PATH at a temporary directory, so the
 * desktop's real browser is not involved. PATH belongs to the whole process, so each of those
 * tests saves it and puts it back right after open() returns. Results are read from the opener's
 * counters and from the log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "platform/url/UrlOpener.h"
#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

struct UrlOpenerTest : ::testing::Test {
    UrlOpenerTest() { log.setEchoToStderr(false); }
    Log log;
};

TEST_F(UrlOpenerTest, AcceptsOnlyHttpAndHttpsWithAHost) {
    std::string reason;
    for (const char* good :
         {"https://play.google.com/store/apps/details?id=com.wakeline", "http://example.com",
          "HTTPS://Example.com/a#b", "https://u@host:8080/x"})
        EXPECT_TRUE(UrlOpener::acceptable(good, reason)) << good << ": " << reason;
    // Among these are a port with no host before it, a space, a trailing newline and a leading
    // dash; each has to be turned down even where the rest looks like a web address.
    for (const char* bad :
         {"", "example.com", "ftp://example.com", "file:///etc/passwd", "javascript:alert(1)",
          "market://details?id=x", "https://", "https:///path", "https://:80/",
          "https://exa mple.com", "https://example.com/\n", "-https://example.com"})
        EXPECT_FALSE(UrlOpener::acceptable(bad, reason)) << bad;
}

TEST_F(UrlOpenerTest, WithoutLaunchingItRecordsAndLogsOnly) {
    // The second argument turns launching off: open() still returns true for a good address, but
    // starts no process.
    UrlOpener opener(log, false);
    EXPECT_EQ(opener.lastRequested(), "");
    EXPECT_TRUE(opener.open("https://example.com/privacy"));
    EXPECT_EQ(opener.lastRequested(), "https://example.com/privacy");
    EXPECT_EQ(opener.runningChildren(), 0u);
    EXPECT_NE(log.recordText().find("would open https://example.com/privacy"), std::string::npos);
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(UrlOpenerTest, ARefusedAddressIsAnErrorLineAndStillTheLastAsked) {
    UrlOpener opener(log, true);
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_EQ(opener.lastRequested(), "file:///etc/passwd");
    // The count and the last address tell what was asked for, not what was launched, so a refusal
    // shows in both.
    EXPECT_EQ(opener.requestCount(), 1);
    EXPECT_EQ(opener.runningChildren(), 0u) << "nothing was started";
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_NE(
        log.recordText().find("UrlOpener: refused to open 'file:///etc/passwd': only http and "
                              "https addresses are opened"),
        std::string::npos);
}

// A stand-in xdg-open on PATH records how it was called: the address must arrive as exactly
// one argument, untouched by any shell.
TEST_F(UrlOpenerTest, LaunchingRunsXdgOpenWithTheAddressAsOneArgument) {
    test::TemporaryDirectory dir;
    const auto record = dir.path() / "called";
    const auto fake = dir.path() / "xdg-open";
    // The script writes its argument count and first argument to a .tmp file and then renames it.
    // The wait below looks only for the final name, so it cannot read a half-written record.
    std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << record.string()
                        << ".tmp\" && mv \"" << record.string() << ".tmp\" \"" << record.string()
                        << "\"\n";
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);

    // Characters such as ; & $ ` | > mean something to a shell, so a shell on the way would change
    // the address and the record would not match.
    const std::string address = "https://example.com/a;b&c=$(touch%20pwned)'\"`x`|y>z";
    UrlOpener opener(log, true);
    EXPECT_TRUE(opener.open(address)) << log.recordText();
    setenv("PATH", oldPath.c_str(), 1);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits for both the record and the end of the process, since either may come first. reap() is
    // called on each turn to collect the child, and the deadline keeps a failure from hanging the
    // run.
    while ((opener.runningChildren() > 0 || !std::filesystem::exists(record)) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        opener.reap();
    }
    EXPECT_EQ(opener.runningChildren(), 0u) << "the finished process was collected";
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
    EXPECT_NE(log.recordText().find("UrlOpener: opening " + address), std::string::npos);
}

TEST_F(UrlOpenerTest, AMissingXdgOpenIsAnErrorLine) {
    test::TemporaryDirectory empty;
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    // An empty directory is the whole search path here, so no xdg-open can be found.
    setenv("PATH", empty.path().c_str(), 1);
    UrlOpener opener(log, true);
    EXPECT_FALSE(opener.open("https://example.com"));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_NE(log.recordText().find("UrlOpener: cannot start xdg-open for https://example.com"),
              std::string::npos)
        << log.recordText();
}

}  // namespace
}  // namespace wl
