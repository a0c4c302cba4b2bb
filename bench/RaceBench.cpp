// One whole seeded race on the test track, headless at 60 frames per second and twice real
// speed: both boats' physics, buoyancy, the finish volume, the built-in driver. The
// "simulated_per_wall" counter is game seconds raced per second of wall time.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/vehicle/DragStrip.h"

static void BM_SeededRace(benchmark::State& state) {
    const wl::DragStrip strip(WL_DEFAULT_ASSET_DIR "/scenes");
    wl::DragRace race;
    race.player = {870, 240, 1000};
    race.opponent = {1000, 215, 1000};
    double simulated = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        race.seed = seed++;
        const wl::DragRaceResult result = strip.run(race);
        benchmark::DoNotOptimize(result.playerTime);
        simulated += result.gameSeconds;
    }
    state.counters["simulated_per_wall"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SeededRace)->Unit(benchmark::kMillisecond);
