// Kills a process that is writing to the store at random moments: every write that had returned
// must still be there afterwards, a transaction must be whole or absent, and the file must open
// cleanly every time.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/SqliteStore.h"
#include "engine/store/StoreTransaction.h"
#include "unit/engine/store/TemporaryDirectory.h"
#include "unit/support/KilledWriter.h"

namespace wl {
namespace {

constexpr int kRounds = 50;
constexpr int kLongestRunMicroseconds = 30000;
// Every eighth step of the writer is a transaction of four keys instead of a single write.
constexpr int kTransactionEvery = 8;
constexpr int kKeysPerTransaction = 4;

bool isTransactionStep(int step) {
    return step % kTransactionEvery == kTransactionEvery - 1;
}

std::string singleKey(int round, int step) {
    return "r" + std::to_string(round) + "s" + std::to_string(step);
}

std::string transactionKey(int round, int step, int part) {
    return singleKey(round, step) + "t" + std::to_string(part);
}

void writeStep(PreferenceStore& store, int round, int step) {
    if (!isTransactionStep(step)) {
        store.setInt(singleKey(round, step), step);
        return;
    }
    StoreTransaction transaction(store);
    for (int part = 0; part < kKeysPerTransaction; ++part) {
        store.setInt(transactionKey(round, step, part), step);
    }
    transaction.commit();
}

// The child: writes until it is killed, reporting each step once the store has returned.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int round, int reportPipe) {
    try {
        SqliteStore::OpenResult opened = SqliteStore::open(file);
        if (opened.error) _exit(3);
        for (int step = 0; step < 10'000'000; ++step) {
            writeStep(*opened.store, round, step);
            if (write(reportPipe, &step, sizeof step) != sizeof step) _exit(4);
        }
    } catch (...) {
        _exit(2);
    }
    _exit(0);
}

int presentTransactionKeys(const PreferenceStore& store, int round, int step) {
    int present = 0;
    for (int part = 0; part < kKeysPerTransaction; ++part) {
        present += store.getInt(transactionKey(round, step, part)) == step ? 1 : 0;
    }
    return present;
}

void expectReportedStepsPresent(const PreferenceStore& store, int round, int reportedSteps) {
    for (int step = 0; step < reportedSteps; ++step) {
        if (isTransactionStep(step)) {
            ASSERT_EQ(presentTransactionKeys(store, round, step), kKeysPerTransaction)
                << "round " << round << " step " << step;
        } else {
            ASSERT_EQ(store.getInt(singleKey(round, step)), step)
                << "round " << round << " step " << step;
        }
    }
}

// The step after the last reported one may have been cut anywhere.
void expectStepInFlightWholeOrAbsent(const PreferenceStore& store, int round, int step) {
    if (!isTransactionStep(step)) return;
    const int present = presentTransactionKeys(store, round, step);
    EXPECT_TRUE(present == 0 || present == kKeysPerTransaction)
        << "round " << round << ": " << present << " of a transaction's keys survived";
}

TEST(SqliteStoreCrashTest, KilledWriterLosesNoWriteThatReturned) {
    test::TemporaryDirectory directory;
    const std::filesystem::path file = directory.path() / "profile.db";
    std::mt19937 random(20261223);
    std::vector<int> reportedPerRound;

    for (int round = 0; round < kRounds; ++round) {
        const int reported =
            test::runAndKillAtRandom([&](int report) { writeUntilKilled(file, round, report); },
                                     kLongestRunMicroseconds, random);
        reportedPerRound.push_back(reported);

        SqliteStore::OpenResult reopened = SqliteStore::open(file);
        ASSERT_FALSE(reopened.error) << *reopened.error;
        expectReportedStepsPresent(*reopened.store, round, reported);
        expectStepInFlightWholeOrAbsent(*reopened.store, round, reported);
    }

    // Later rounds recovered the file many times; nothing from the earlier ones may be gone.
    SqliteStore::OpenResult afterAll = SqliteStore::open(file);
    ASSERT_FALSE(afterAll.error) << *afterAll.error;
    int total = 0;
    for (int round = 0; round < kRounds; ++round) {
        expectReportedStepsPresent(*afterAll.store, round, reportedPerRound[round]);
        total += reportedPerRound[round];
    }
    RecordProperty("reported_steps", total);
}

}  // namespace
}  // namespace wl
