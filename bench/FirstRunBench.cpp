// The main menu's first start on a fresh profile: reading the first-run values from
// assets/data and writing them to the profile store on disk in one transaction, against the
// 5 ms that a whole first start may spend in store writes. The reference in the same run writes
// the same keys without reading the files. The files go to the temporary directory.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/store/SqliteStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/menu/FirstRunSetup.h"
#include "game/menu/FirstRunValues.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetSeconds = 0.005;
const fs::path kData = WL_DEFAULT_ASSET_DIR "/data";

fs::path makeBenchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "wl-firstrun-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

template <typename Work>
void measure(benchmark::State& state, Work work) {
    const fs::path directory = makeBenchDirectory();
    double total = 0;
    {
        auto store = wl::SqliteStore::open(directory / "profile.db").store;
        for (auto _ : state) {
            store->deleteAll();
            const auto start = Clock::now();
            work(*store);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            state.SetIterationTime(seconds);
            total += seconds;
        }
    }
    fs::remove_all(directory);
    state.counters["share_of_5ms"] =
        total / static_cast<double>(state.iterations()) / kBudgetSeconds;
}

// What Menu_Manager does on a fresh profile.
void BM_FirstRun_ReadValuesAndWrite(benchmark::State& state) {
    measure(state, [](wl::PreferenceStore& store) {
        wl::FirstRunSetup::write(store, wl::FirstRunValues::read(kData));
    });
}

// The same writes with the values already in memory.
void BM_FirstRun_WriteOnly(benchmark::State& state) {
    const wl::FirstRunValues values = wl::FirstRunValues::read(kData);
    measure(state, [&](wl::PreferenceStore& store) { wl::FirstRunSetup::write(store, values); });
}

BENCHMARK(BM_FirstRun_WriteOnly)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRun_ReadValuesAndWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
