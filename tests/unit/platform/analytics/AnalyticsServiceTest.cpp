/*
 * Tests how analytics events are turned into JSON lines and appended to a log file. The line
 * format is checked directly with a fixed moment; the service is then run on a temporary file,
 * with its clock and failure callback supplied by the test, and the file is read back. The last
 * test puts a directory where the log should be, to see that a failing log is reported once and
 * does not stop events from being counted.
 */
#include "platform/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

using namespace std::chrono;

// 2026-12-24 05:29:08.123 UTC
const system_clock::time_point kMoment =
    system_clock::time_point(seconds(1798090148)) + milliseconds(123);

// The lines come back without their newline, ready for the JSON parser.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticsServiceTest, AnEventIsOneJsonLineWithItsNameTimeAndPlayTime) {
    EXPECT_EQ(
        AnalyticsService::line("ShopOpened_GameTime:0:1:5", kMoment, 65.4),
        R"({"event":"ShopOpened_GameTime:0:1:5","time":"2026-12-24T05:29:08.123Z","playTime":65.4})");
    // Quotes, newlines and bytes that are not UTF-8 cannot break the line.
    const std::string odd = AnalyticsService::line("a\"b\nc\xff", kMoment, 0);
    EXPECT_EQ(odd.find('\n'), std::string::npos);
    // The byte 0xFF is never valid in UTF-8, so it comes back as U+FFFD, the bytes EF BF BD. The
    // quote and the newline survive the round trip because they are escaped.
    EXPECT_EQ(nlohmann::json::parse(odd)["event"], "a\"b\nc\xEF\xBF\xBD");
    // JSON has no NaN, so a play time that is not a number is written as 0.
    EXPECT_EQ(nlohmann::json::parse(AnalyticsService::line("x", kMoment, NAN))["playTime"], 0.0);
}

TEST(AnalyticsServiceTest, EventsGoToTheLogInOrder) {
    test::TemporaryDirectory directory;
    const auto file = directory.path() / "analytics.jsonl";
    std::vector<std::string> failures;
    // The fixed clock keeps the test independent of the real time, and the callback collects
    // failure messages so that their absence can be checked.
    AnalyticsService analytics(
        file, [&](const std::string& line) { failures.push_back(line); }, [] { return kMoment; });
    EXPECT_EQ(analytics.lastEvent(), "");
    analytics.gameStart(0);
    analytics.customEvent("GamePaused_AtGameTime:0:0:12", 12.5);
    EXPECT_EQ(analytics.lastEvent(), "GamePaused_AtGameTime:0:0:12");
    const auto lines = linesOf(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "game_start");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["playTime"], 12.5);
    EXPECT_TRUE(failures.empty());
}

TEST(AnalyticsServiceTest, ALogThatCannotBeWrittenIsReportedOnceAndTheEventsStillCount) {
    test::TemporaryDirectory directory;
    // A directory under the log's name makes every write to it fail, whatever rights the test runs
    // with.
    std::filesystem::create_directory(directory.path() / "analytics.jsonl");
    std::vector<std::string> failures;
    AnalyticsService analytics(directory.path() / "analytics.jsonl",
                               [&](const std::string& line) { failures.push_back(line); });
    for (int i = 0; i < 5; ++i) analytics.customEvent("event " + std::to_string(i), i);
    // Five events fail, yet one message arrives: the service remembers that it has already
    // reported the log.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("analytics: cannot write " +
                               (directory.path() / "analytics.jsonl").string()),
              std::string::npos)
        << failures[0];
    // The last event is kept in memory, apart from whether its line could be written.
    EXPECT_EQ(analytics.lastEvent(), "event 4");
}

}  // namespace
}  // namespace wl
