// A purchase and a fit as the player makes them, in the real menu scene on the profile store on
// disk (each one store transaction, committed): the workshop's buy and fit buttons with
// everything they redraw, and the boat store's confirmation. The reference in the same run is
// one committed write of a single key to the same store. The target is at most 1 ms each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HeadlessGame.h"
#include "app/GameApp.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "game/menu/Menu_Manager.h"
#include "game/upgrades/Upgrades.h"

namespace {

struct Menu {
    std::unique_ptr<wl::GameApp> app;
    wl::Menu_Manager* menu = nullptr;
    wl::Upgrades* workshop = nullptr;
};

// The menu of a returning player with plenty of cash, boat 1 in use.
Menu openMenu(benchmark::State& state) {
    Menu m;
    m.app = wl::bench::headlessGame("purchase");
    wl::PreferenceStore& store = m.app->store();
    for (const char* key : {"Tutorial", "Privacypolicycheck", "isLanguageSelected"})
        store.setInt(key, 1);
    wl::Engine& engine = m.app->engine();
    if (!engine.scenes().loadNow("MainMenu")) state.SkipWithError("cannot load MainMenu");
    m.app->frame(1.0 / 60);
    store.setInt("coins", 2'000'000'000);
    store.setInt("GunObj1 (1)", 1);
    store.setInt("WeaponNo", 1);
    m.menu = wl::Menu_Manager::instance(engine);
    m.workshop = wl::Upgrades::instance(engine);
    return m;
}

}  // namespace

// The reference: one committed write to the same store.
static void BM_StoreWriteReference(benchmark::State& state) {
    Menu m = openMenu(state);
    int value = 0;
    for (auto _ : state) m.app->store().setInt("benchKey", ++value);
}
BENCHMARK(BM_StoreWriteReference)->Unit(benchmark::kMicrosecond);

// BuyUpgradeBtn on the Engine tab's next level; the count is put back untimed.
static void BM_WorkshopBuy(benchmark::State& state) {
    Menu m = openMenu(state);
    for (auto _ : state) {
        state.PauseTiming();
        m.app->store().setInt("Engine1", 1);
        m.workshop->UpgradeObjBtnFunc(0);
        m.app->frame(1.0 / 60);  // one purchase a frame
        state.ResumeTiming();
        m.workshop->BuyUpgradeBtn();
    }
    if (m.app->store().getInt("Engine1") != 2) state.SkipWithError("nothing was bought");
}
BENCHMARK(BM_WorkshopBuy)->Unit(benchmark::kMicrosecond);

// FitedBtnFunc between levels 0 and 1 of the Engine, with the view it reopens and the menu's
// stat texts it refreshes.
static void BM_WorkshopFit(benchmark::State& state) {
    Menu m = openMenu(state);
    m.app->store().setInt("Engine1", 2);
    int level = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m.workshop->UpgradeObjBtnFunc(0);
        m.workshop->LeftBtnFunc();
        if (level == 0) m.workshop->LeftBtnFunc();
        state.ResumeTiming();
        m.workshop->FitedBtnFunc();
        level = 1 - level;
    }
}
BENCHMARK(BM_WorkshopFit)->Unit(benchmark::kMicrosecond);

// BuyConfirm of boat 2 in the store; its ownership is put back untimed.
static void BM_BoatStoreBuy(benchmark::State& state) {
    Menu m = openMenu(state);
    m.menu->SeasonsBtn(0);
    m.menu->Rightbtn();
    m.menu->Rightbtn();
    for (auto _ : state) {
        state.PauseTiming();
        m.app->store().setInt("GunObj1 (2)", 0);
        m.menu->BuyBtnFunc();
        m.app->frame(1.0 / 60);
        state.ResumeTiming();
        m.menu->BuyConfirm();
    }
    if (m.app->store().getInt("GunObj1 (2)") != 1) state.SkipWithError("nothing was bought");
}
BENCHMARK(BM_BoatStoreBuy)->Unit(benchmark::kMicrosecond);
