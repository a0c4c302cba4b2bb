/*
 * Tests the daily reward calendar, which pays one prize per calendar date and records the claim in
 * the preference store. A clock the tests can move stands in for the device's, and a listener pays
 * coins into the same store the calendar records in, so a payment and its record can be checked
 * together. The tests cover repeated claims, missed dates, a clock set back, a claim that throws
 * and an implausible record. The last one reads prize lists from JSON files, good and broken.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/store/MemoryStore.h"
#include "platform/calendar/StoredDailyRewardCalendar.h"
#include "platform/clock/AdjustableClock.h"
#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

// Subtracting the remainder of 86400 rounds down to midnight UTC, and twelve hours more give noon,
// well away from a change of date.
const DeviceClock::TimePoint kNoon =
    std::chrono::system_clock::from_time_t(1'800'000'000 - 1'800'000'000 % 86400 + 12 * 3600);

// Pays before it throws, so a failing claim has already written to the store and the calendar has
// something to undo.
struct PayingListener : DailyRewardListener {
    void claimPrize(int day, const DailyPrize& prize) override {
        days.push_back(day);
        store->setInt("coins", store->getInt("coins") + prize.amount);
        if (fail) throw std::runtime_error("the reward panel is missing");
    }
    PreferenceStore* store = nullptr;
    std::vector<int> days;
    bool fail = false;
};

// The calendar is declared after the store and the clock because members are built in that order
// and it is given both.
struct DailyRewardCalendarTest : ::testing::Test {
    DailyRewardCalendarTest() { listener.store = &store; }
    MemoryStore store;
    AdjustableClock clock{[] { return kNoon; }};
    StoredDailyRewardCalendar calendar{store, clock, {{100, "u"}, {200, "u"}, {300, "u"}}};
    PayingListener listener;
};

TEST_F(DailyRewardCalendarTest, TheFirstDayPaysDayOneOnceAndTheNextDateTheNextDay) {
    EXPECT_EQ(calendar.dueDay(), 1);
    EXPECT_EQ(calendar.lastClaimedDay(), 0);
    EXPECT_TRUE(calendar.claim(listener));
    EXPECT_FALSE(calendar.claim(listener));
    // Day 0 means nothing is due; prize days count from 1.
    EXPECT_EQ(calendar.dueDay(), 0);
    clock.moveBy(std::chrono::hours(11));  // still the same date
    EXPECT_EQ(calendar.dueDay(), 0);
    clock.moveDays(1);
    EXPECT_EQ(calendar.dueDay(), 2);
    EXPECT_TRUE(calendar.claim(listener));
    // Day one's 100 and day two's 200; the refused second claim added nothing.
    EXPECT_EQ(store.getInt("coins"), 300);
    EXPECT_EQ(listener.days, (std::vector<int>{1, 2}));
}

TEST_F(DailyRewardCalendarTest, MissedDatesLoseNothingAndTheListStartsAgainAfterItsLastDay) {
    // Each claim is followed by a gap of four dates, yet the days run 1, 2, 3: a missed date
    // neither skips a prize nor restarts the list. After the third and last, day 1 is due again.
    for (int i = 0; i < 3; ++i) {
        calendar.claim(listener);
        clock.moveDays(4);
    }
    EXPECT_EQ(calendar.dueDay(), 1);
    calendar.claim(listener);
    EXPECT_EQ(listener.days, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(DailyRewardCalendarTest, AClockSetBackNeverPaysTwice) {
    calendar.claim(listener);
    clock.moveDays(1);
    calendar.claim(listener);
    for (int back : {-1, -2, -30}) {
        AdjustableClock earlier{[] { return kNoon; }};
        // The last claim was made on day 1 after kNoon, so -1 lands on the date of the first claim
        // and -30 lies 29 days before it.
        earlier.moveDays(1 + back);
        // A new calendar on the same store, as after a restart, so the refusal must come from the
        // recorded date and not from memory.
        StoredDailyRewardCalendar moved(store, earlier, calendar.prizes());
        EXPECT_EQ(moved.dueDay(), 0) << back;
        EXPECT_FALSE(moved.claim(listener));
    }
    EXPECT_EQ(store.getInt("coins"), 300);
    clock.moveDays(1);
    EXPECT_EQ(calendar.dueDay(), 3) << "the next date after the last claim pays again";
}

TEST_F(DailyRewardCalendarTest, AClaimThatFailsHalfwayPaysAndRecordsNothing) {
    store.setInt("coins", 50);
    listener.fail = true;
    // The listener's exception reaches the caller, and the coins it had already added are taken
    // back: 50, not 150.
    EXPECT_THROW(calendar.claim(listener), std::runtime_error);
    EXPECT_EQ(store.getInt("coins"), 50);
    EXPECT_EQ(calendar.dueDay(), 1);
}

TEST_F(DailyRewardCalendarTest, ARecordedDayFromElsewhereCountsAsNoClaim) {
    // The date is yesterday, so it alone would allow a claim. Day 40 lies outside the three-prize
    // list, so the record is ignored and the list starts at day 1.
    store.setInt(StoredDailyRewardCalendar::LastClaimDateKey, localDayNumber(kNoon) - 1);
    store.setInt(StoredDailyRewardCalendar::LastClaimedDayKey, 40);
    EXPECT_EQ(calendar.lastClaimedDay(), 0);
    EXPECT_EQ(calendar.dueDay(), 1);
}

TEST(DailyPrizes, TheShippedListReadsAndABadOneIsRefusedNamingTheEntry) {
    const auto shipped = readDailyPrizes(WL_DEFAULT_ASSET_DIR "/data/dailyRewards.json");
    ASSERT_EQ(shipped.size(), 7u);
    EXPECT_EQ(shipped[0].amount, 500);
    EXPECT_EQ(shipped[0].unit, "daily.unit.cash");

    test::TemporaryDirectory directory;
    const auto file = directory.path() / "prizes.json";
    // The problem texts are paths into the JSON: #/prizes/0/unit is the unit of the first prize.
    // Unknown keys are refused as well as missing or wrongly typed ones.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"prizes": []})", "#/prizes: expected 1 to 31"},
        {R"({"prizes": [{"amount": -5, "unit": "u"}]})", "#/prizes/0/amount"},
        {R"({"prizes": [{"amount": 5}]})", "#/prizes/0/unit: is required"},
        {R"({"prizes": [{"amount": "5", "unit": "u"}]})", "#/prizes/0/amount"},
        {R"({"prizes": [{"amount": 5, "unit": 3}]})", "#/prizes/0/unit: expected a string"},
        {R"({"days": []})", "#/prizes: is required"},
        {R"({"prizes": [{"amount": 5, "unit": "u", "day": 1}]})", "#/prizes/0/day: unknown key"},
        {R"([])", "#: expected an object"},
        {"{", "not valid JSON"},
    };
    for (const auto& [text, problem] : cases) {
        // Opening the stream empties the file, so each case replaces the one before.
        std::ofstream(file) << text;
        try {
            readDailyPrizes(file);
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // rfind from position 0 matches only at the start: the message must begin with the
            // file's path.
            EXPECT_EQ(message.rfind(file.string(), 0), 0u) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << message;
        }
    }
    EXPECT_THROW(readDailyPrizes(directory.path() / "absent.json"), std::runtime_error);
}

}  // namespace
}  // namespace wl
