// The analytics event log: one event with its file write (target at most 50 us), against the
// bare append of the same line with one write() (what any durable log pays); and 10,000 frames
// of the menu scene in a row, one event each, whose longest frame must stay under 1 ms, against
// the same frames without events. The files go to the temporary directory ($TMPDIR, else /tmp).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "HeadlessGame.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/AnalyticsTexts.h"
#include "platform/analytics/AnalyticsService.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path freshFile(const std::string& name) {
    const fs::path file = fs::temp_directory_path() / name;
    fs::remove(file);
    return file;
}

void BM_AnalyticsEvent(benchmark::State& state) {
    const fs::path file = freshFile("wakeline-bench-analytics.jsonl");
    wl::AnalyticsService analytics(file,
                                   [](const std::string& line) { throw std::runtime_error(line); });
    float playTime = 0;
    for (auto _ : state) {
        analytics.customEvent(wl::AnalyticsTexts::paused(playTime), playTime);
        playTime += 0.016f;
    }
    state.counters["target_us"] = 50;
    fs::remove(file);
}
BENCHMARK(BM_AnalyticsEvent);

// The floor: the same line appended with a single write() and nothing else.
void BM_BareAppend(benchmark::State& state) {
    const fs::path file = freshFile("wakeline-bench-bare.jsonl");
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::string line = wl::AnalyticsService::line(wl::AnalyticsTexts::paused(12.5f),
                                                        std::chrono::system_clock::now(), 12.5) +
                             "\n";
    for (auto _ : state) {
        if (::write(descriptor, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            state.SkipWithError("write failed");
    }
    ::close(descriptor);
    fs::remove(file);
}
BENCHMARK(BM_BareAppend);

// Longest of COUNT menu frames in a row, each sending one event when WITHEVENTS.
double longestFrameMs(wl::GameApp& app, int count, bool withEvents) {
    wl::AnalyticsLog* log = app.engine().service<wl::AnalyticsLog>();
    if (!log) throw std::runtime_error("no analytics component in the menu");
    double longest = 0;
    for (int frame = 0; frame < count; ++frame) {
        const auto start = Clock::now();
        app.frame(1.0 / 60);
        if (withEvents) log->logEvent(wl::AnalyticsTexts::shopOpened(float(frame) / 60));
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return longest;
}

void BM_TenThousandEventFrames(benchmark::State& state) {
    auto app = wl::bench::headlessGame("analytics-frames");
    app->engine().store().setInt("Onetime", 1);
    app->engine().store().setInt("Tutorial", 1);
    if (!app->engine().scenes().loadNow("MainMenu")) {
        state.SkipWithError("the menu did not load");
        return;
    }
    longestFrameMs(*app, 120, false);  // the menu's first frames settle
    double withEvents = 0;
    double without = 0;
    for (auto _ : state) {
        withEvents = longestFrameMs(*app, 10'000, true);
        without = longestFrameMs(*app, 10'000, false);
    }
    state.counters["longest_frame_ms"] = withEvents;
    state.counters["longest_frame_without_events_ms"] = without;
    state.counters["limit_ms"] = 1;
}
BENCHMARK(BM_TenThousandEventFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
