// Kills a process that is appending events at random moments: every line whose append had
// returned must be in the file afterwards, in order, each whole; at most the line in flight is
// lost; and the next run appends after a whole line, never after a cut one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/EventLogFile.h"
#include "unit/engine/store/TemporaryDirectory.h"
#include "unit/support/KilledWriter.h"

namespace wl {
namespace {

constexpr int kRounds = 40;
constexpr int kLongestRunMicroseconds = 20000;

std::string eventLine(int round, int step) {
    // Lines of different lengths, some longer than a page, so cuts fall anywhere.
    return "{\"event\":\"r" + std::to_string(round) + "s" + std::to_string(step) + "\",\"pad\":\"" +
           std::string(static_cast<size_t>((step * 37) % 5000), 'x') + "\"}";
}

[[noreturn]] void appendUntilKilled(const std::filesystem::path& file, int round, int reportPipe) {
    EventLogFile log(file);
    for (int step = 0; step < 10'000'000; ++step) {
        if (log.append(eventLine(round, step))) _exit(3);
        if (write(reportPipe, &step, sizeof step) != sizeof step) _exit(4);
    }
    _exit(0);
}

std::vector<std::string> linesOf(const std::filesystem::path& file, bool& endsWhole) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    endsWhole = text.empty() || text.back() == '\n';
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    if (!endsWhole && !lines.empty()) lines.pop_back();  // the cut line in flight
    return lines;
}

TEST(EventLogFileCrashTest, KilledWriterLosesAtMostTheLineInFlight) {
    test::TemporaryDirectory directory;
    const auto file = directory.path() / "analytics.jsonl";
    std::mt19937 random(20261224);
    std::vector<std::string> expected;
    int total = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int reported =
            test::runAndKillAtRandom([&](int report) { appendUntilKilled(file, round, report); },
                                     kLongestRunMicroseconds, random);
        total += reported;
        bool endsWhole = true;
        const std::vector<std::string> lines = linesOf(file, endsWhole);
        // Every earlier round's lines, then this round's: all reported ones, maybe one more.
        ASSERT_GE(lines.size(), expected.size() + reported) << "round " << round;
        ASSERT_LE(lines.size(), expected.size() + reported + 1) << "round " << round;
        for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(lines[i], expected[i]);
        for (size_t step = 0; step + expected.size() < lines.size(); ++step)
            ASSERT_EQ(lines[expected.size() + step], eventLine(round, static_cast<int>(step)))
                << "round " << round << " step " << step;
        expected = lines;
    }
    // The next round's first append repaired any cut end; one more check after a last append.
    EventLogFile log(file);
    ASSERT_FALSE(log.append("last"));
    bool endsWhole = false;
    const std::vector<std::string> lines = linesOf(file, endsWhole);
    EXPECT_TRUE(endsWhole);
    ASSERT_EQ(lines.size(), expected.size() + 1);
    EXPECT_EQ(lines.back(), "last");
    RecordProperty("reported_lines", total);
}

}  // namespace
}  // namespace wl
