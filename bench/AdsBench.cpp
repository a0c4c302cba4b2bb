// A placement call as the race and the menu make it (through the AdPlacements the app provides)
// in the common case: the remote "AdsAmount" is 0, so no network is asked. The same call with
// the four-network mix and every network empty (the whole chain asked, one log line) is shown
// beside it for scale.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "game/ads/AdPlacements.h"
#include "platform/remote/RemoteSettings.h"

namespace {

void placementCalls(benchmark::State& state, int adsAmount) {
    auto app = wl::bench::headlessGame("ads");
    app->store().setInt("Tutorial", 1);
    wl::Engine& engine = app->engine();
    if (!engine.scenes().loadNow("GamePlay")) {
        state.SkipWithError("cannot load GamePlay");
        return;
    }
    engine.runPendingStarts();
    engine.service<wl::RemoteSettings>()->set("AdsAmount", adsAmount);
    auto* ads = engine.service<wl::AdPlacements>();
    for (auto _ : state) ads->show(wl::AdPlacement::PauseMenu);
}

}  // namespace

static void BM_PlacementWithNoAd(benchmark::State& state) {
    placementCalls(state, 0);
}
BENCHMARK(BM_PlacementWithNoAd)->Unit(benchmark::kMicrosecond);

static void BM_PlacementOverFourEmptyNetworks(benchmark::State& state) {
    placementCalls(state, 4);
}
BENCHMARK(BM_PlacementOverFourEmptyNetworks)->Unit(benchmark::kMicrosecond);
