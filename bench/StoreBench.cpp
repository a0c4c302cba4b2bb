// The first-run burst (354 writes when the main menu first starts) through the profile store,
// as one transaction and as separate commits, against a naive durable store that syncs every
// write (rollback journal, synchronous=FULL). The last benchmark reports how many times faster
// the store is, so run the file without a filter. The files go to the temporary directory
// ($TMPDIR, else /tmp), which must be on a real disk for the sync costs to be real.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/SqliteStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/profile/Boats.h"
#include "game/profile/ProfileKeys.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Per boat the ten stat keys and four owned counts, then four of the single keys.
std::vector<std::string> firstRunBurstKeys() {
    namespace profile = wl::profile;
    std::vector<std::string> keys;
    for (int boat = 0; boat < profile::BoatCount; ++boat) {
        for (std::string_view prefix : profile::CurrentStatPrefixes) {
            keys.push_back(profile::key(prefix, boat));
        }
        for (std::string_view prefix : profile::StockStatPrefixes) {
            keys.push_back(profile::key(prefix, boat));
        }
        for (std::string_view prefix : profile::OwnedCountPrefixes) {
            keys.push_back(profile::key(prefix, boat));
        }
    }
    for (std::string_view single : {profile::keys::Fuel, profile::keys::CurrentSeasonNo,
                                    profile::keys::UnlockLevel, profile::keys::Onetime}) {
        keys.emplace_back(single);
    }
    return keys;
}

const std::vector<std::string>& burstKeys() {
    static const std::vector<std::string> keys = firstRunBurstKeys();
    return keys;
}

fs::path makeBenchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "wl-store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

// Mean seconds per burst of each variant, for the closing ratios.
std::map<std::string, double>& secondsPerBurst() {
    static std::map<std::string, double> seconds;
    return seconds;
}

template <typename Burst, typename Reset>
void measureBursts(benchmark::State& state, const std::string& variant, Burst burst, Reset reset) {
    double totalSeconds = 0;
    for (auto _ : state) {
        reset();
        const auto start = Clock::now();
        burst();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        totalSeconds += seconds;
    }
    secondsPerBurst()[variant] = totalSeconds / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(burstKeys().size()));
}

void writeBurst(wl::PreferenceStore& store) {
    int value = 100;
    for (const std::string& key : burstKeys()) store.setInt(key, value++);
}

void BM_FirstRunBurst_StoreOneTransaction(benchmark::State& state) {
    const fs::path directory = makeBenchDirectory();
    {
        auto store = wl::SqliteStore::open(directory / "profile.db").store;
        measureBursts(
            state, "one transaction",
            [&] {
                wl::StoreTransaction transaction(*store);
                writeBurst(*store);
                transaction.commit();
            },
            [&] { store->deleteAll(); });
    }
    fs::remove_all(directory);
}

void BM_FirstRunBurst_StoreSeparateCommits(benchmark::State& state) {
    const fs::path directory = makeBenchDirectory();
    {
        auto store = wl::SqliteStore::open(directory / "profile.db").store;
        measureBursts(
            state, "separate commits", [&] { writeBurst(*store); }, [&] { store->deleteAll(); });
    }
    fs::remove_all(directory);
}

void check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        throw std::runtime_error(sqlite3_errmsg(connection));
    }
}

// What a straightforward durable key-value file looks like: every write its own transaction,
// synced through the rollback journal before it returns.
void BM_FirstRunBurst_NaiveDurableStore(benchmark::State& state) {
    const fs::path directory = makeBenchDirectory();
    sqlite3* connection = nullptr;
    check(connection, sqlite3_open((directory / "naive.db").c_str(), &connection));
    check(connection, sqlite3_exec(connection,
                                   "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;"
                                   "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)",
                                   nullptr, nullptr, nullptr));
    sqlite3_stmt* upsert = nullptr;
    check(connection,
          sqlite3_prepare_v2(connection, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)",
                             -1, &upsert, nullptr));
    auto burst = [&] {
        int value = 100;
        for (const std::string& key : burstKeys()) {
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, value++);
            check(connection, sqlite3_step(upsert));
            sqlite3_reset(upsert);
        }
    };
    auto reset = [&] {
        check(connection, sqlite3_exec(connection, "DELETE FROM prefs", nullptr, nullptr, nullptr));
    };
    measureBursts(state, "naive durable", burst, reset);
    sqlite3_finalize(upsert);
    sqlite3_close(connection);
    fs::remove_all(directory);
}

// How many times faster each way through the store is than the naive durable store.
void BM_FirstRunBurst_SpeedupOverNaive(benchmark::State& state) {
    const auto& seconds = secondsPerBurst();
    for (auto _ : state) {
    }
    for (const char* variant : {"naive durable", "one transaction", "separate commits"}) {
        if (!seconds.contains(variant)) {
            state.SkipWithError("run the three burst benchmarks before this one");
            return;
        }
    }
    const double naive = seconds.at("naive durable");
    state.counters["one_transaction_x"] = naive / seconds.at("one transaction");
    state.counters["separate_commits_x"] = naive / seconds.at("separate commits");
}

BENCHMARK(BM_FirstRunBurst_NaiveDurableStore)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRunBurst_StoreOneTransaction)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRunBurst_StoreSeparateCommits)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRunBurst_SpeedupOverNaive)->Iterations(1);

}  // namespace
