/*
 * Tests the append-only event log on real files: what it does with a damaged end, how lines follow
 * one another across reopenings, and what happens when the file cannot be created or grow. append
 * returns something that is false on success and true on failure, and the tests compare the file's
 * bytes afterwards. A cut last line must be removed before the next one is added, or the two would
 * run together. The full-disk test runs its writer in a child process and inspects the file from
 * the parent.
 */
#include "platform/analytics/EventLogFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

// Binary mode returns the bytes exactly as stored, zeros and final newline included.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// One state of the file before the append and the exact contents expected after it.
struct TailCase {
    const char* what;
    std::string before;
    std::string after;  // once "new" was appended
};

class EventLogFileTailTest : public ::testing::TestWithParam<TailCase> {};

TEST_P(EventLogFileTailTest, ACutLineGoesBeforeTheNextLine) {
    test::TemporaryDirectory directory;
    const auto file = directory.path() / "events.jsonl";
    if (GetParam().before != "<none>") writeFile(file, GetParam().before);
    EventLogFile log(file);
    EXPECT_FALSE(log.append("new"));
    EXPECT_EQ(contents(file), GetParam().after);
}

// The zeros case gives its length, 5 for 'a', the newline and three zeros, because a string built
// from the bare literal would stop at the first zero. The 10000-byte tail makes the search for the
// last newline go far back from the end.
INSTANTIATE_TEST_SUITE_P(
    Tails, EventLogFileTailTest,
    ::testing::Values(TailCase{"no file yet", "<none>", "new\n"},
                      TailCase{"an empty file", "", "new\n"},
                      TailCase{"whole lines", "a\nb\n", "a\nb\nnew\n"},
                      TailCase{"a cut last line", "a\nb\n{\"event\":\"c", "a\nb\nnew\n"},
                      TailCase{"only a cut line", "{\"ev", "new\n"},
                      TailCase{"zeros after a power cut", std::string("a\n\0\0\0", 5), "a\nnew\n"},
                      TailCase{"a cut line longer than a read", "a\n" + std::string(10000, 'x'),
                               "a\nnew\n"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "a cut last
        // line" becomes "a_cut_last_line".
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(EventLogFileTest, LinesFollowEachOtherWhole) {
    test::TemporaryDirectory directory;
    const auto file = directory.path() / "events.jsonl";
    {
        // The first log is closed before the second opens the file, so the second has to continue
        // from what is on disk.
        EventLogFile log(file);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(log.append("line " + std::to_string(i)));
    }
    EventLogFile reopened(file);
    EXPECT_FALSE(reopened.append("after"));
    EXPECT_EQ(contents(file), "line 0\nline 1\nline 2\nafter\n");
}

TEST(EventLogFileTest, AFileThatCannotBeMadeIsReportedEachTimeAndLeavesNothing) {
    test::TemporaryDirectory directory;
    // A plain file used as a parent directory makes creation fail, even for root.
    writeFile(directory.path() / "notADirectory", "x");
    EventLogFile log(directory.path() / "notADirectory" / "events.jsonl");
    EXPECT_TRUE(log.append("a"));
    EXPECT_TRUE(log.append("b"));
}

TEST(EventLogFileTest, ADirectoryInTheWayIsNoFile) {
    test::TemporaryDirectory directory;
    std::filesystem::create_directory(directory.path() / "events.jsonl");
    EventLogFile log(directory.path() / "events.jsonl");
    EXPECT_TRUE(log.append("a"));
}

// A file size limit stands for a full disk (no root needed): the lines that fitted are whole,
// the one that did not is gone without a trace, and nothing of it is left before later lines.
TEST(EventLogFileTest, AFullDiskKeepsOnlyWholeLines) {
    test::TemporaryDirectory directory;
    const auto file = directory.path() / "events.jsonl";
    // The size limit holds for the rest of a process's life, so it is set in a child and the
    // parent can still write freely.
    const pid_t child = fork();
    if (child == 0) {
        // By default this signal would kill the child at the limit; ignored, it lets the write
        // fail with an error that append can return.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {
            100, 100
        };
        // The first ten lines take 14 bytes each with the newline, so seven fill 98 of the 100
        // bytes. Two bytes of the eighth can still be written, and that is the remnant the log
        // must remove.
        setrlimit(RLIMIT_FSIZE, &limit);
        EventLogFile log(file);
        int refused = 0;
        for (int i = 0; i < 20; ++i)
            refused += log.append("line number " + std::to_string(i)) ? 1 : 0;
        // Success needs both outcomes: some lines fitted and some were refused. Otherwise the
        // limit was not really tested.
        _exit(refused > 0 && refused < 20 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const std::string text = contents(file);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::istringstream lines(text);
    std::string line;
    // Matching each line with its index shows that the kept lines are the first ones, with no gap
    // or fragment.
    for (int i = 0; std::getline(lines, line); ++i)
        EXPECT_EQ(line, "line number " + std::to_string(i));
    // With room again, the next line follows the last whole one.
    EventLogFile log(file);
    EXPECT_FALSE(log.append("freed"));
    EXPECT_EQ(contents(file), text + "freed\n");
}

}  // namespace
}  // namespace wl
