/*
 * Assembles a menu object tree in code around a real Engine, so menu tests can call button
 * handlers directly and read the results from the store, the services and the objects. The
 * constructor provides the services and loads a scene that has a Holder object. build() then hangs
 * the menu under Holder and fills in the pointers its components need. The controller is built
 * first because the later builders use its panels. After that, time moves only through step() and
 * the helpers that call it.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/LoadingManager.h"
#include "game/flow/TutorialHandler.h"
#include "game/menu/Menu_Manager.h"
#include "game/menu/SetLanguage.h"
#include "game/profile/ProfileKeys.h"
#include "game/selection/DailyRewardHooks.h"
#include "game/selection/RaceSelection.h"
#include "platform/calendar/StoredDailyRewardCalendar.h"
#include "platform/clock/AdjustableClock.h"
#include "platform/i18n/StringTables.h"
#include "platform/network/NetworkReachability.h"
#include "platform/toast/ToastQueue.h"
#include "platform/url/UrlOpener.h"
#include "unit/game/race/RecordingServices.h"

namespace wl::test {

// A profile that has been through the first run and the tutorial, in SEASON, with the first
// run's fuel, cash and quality.
inline void returningPlayer(PreferenceStore& store, int season = 1) {
    namespace keys = profile::keys;
    // No boat stats are written, so a test can tell from a missing stat key that the first run did
    // not happen. Tests wanting another balance set it after this call.
    store.setInt(keys::Onetime, 1);
    store.setInt(keys::Tutorial, 1);
    store.setInt(keys::PrivacyPolicyCheck, 1);
    store.setInt(keys::IsLanguageSelected, 1);
    store.setInt(keys::CurrentSeasonNo, season);
    store.setInt(keys::Fuel, 10);
    store.setInt(keys::Coins, 10000);
    store.setInt(keys::QualitySetting, 1);
}

// A small hand-built main menu on the in-memory store, with every device service the menu
// asks for (recording ads, analytics and game services; a network switch; toasts; the real
// string tables and prize list; a clock fixed at noon on 15 January 2027 until moved).
// Write the profile first, then call build(); step the frames with run().
struct MenuFixture {
    static constexpr const char* kAssets = WL_DEFAULT_ASSET_DIR;

    // Members are initialised in the order they are declared, not the order listed here. The log,
    // store and clock must therefore stay declared above the localisation, calendar and opener
    // that take them.
    MenuFixture()
        : clock([] {
              // 1'800'000'000 is 08:00 UTC on 15 January 2027. Taking off the remainder of 28800
              // seconds gives midnight, and 12 * 3600 brings it to noon.
              return std::chrono::system_clock::from_time_t(1'800'000'000 - 1'800'000'000 % 86400 +
                                                            12 * 3600);
          }),
          localisation(std::string(kAssets) + "/i18n", log),
          calendar(store, clock, readDailyPrizes(std::string(kAssets) + "/data/dailyRewards.json")),
          urls(log, false) {
        registerClasses();
        log.setEchoToStderr(false);
        settings.loadFile(std::string(kAssets) + "/release.json");
        // Set after the file is loaded, so this value wins over one in the file. A test can point
        // it elsewhere before build() to make the first-run data unreadable.
        settings.set("app.asset_dir", kAssets);
        engine = std::make_unique<Engine>(log, store, settings);
        engine->provide(&application);
        engine->provide(&input);
        // The interface is named because the type would otherwise be deduced from the pointer. One
        // object serves all three, so ads, events and game service calls land in a single list in
        // the order they were made.
        engine->provide<AdPlacements>(&services);
        engine->provide<AnalyticsEvents>(&services);
        engine->provide<GameServices>(&services);
        engine->provide<NetworkReachability>(&network);
        engine->provide<Toast>(&toasts);
        engine->provide<Localisation>(&localisation);
        engine->provide<DeviceClock>(&clock);
        engine->provide<DailyRewardCalendar>(&calendar);
        engine->provide(&urls);
        engine->scenes().setSceneDirs({WL_TEST_FIXTURE_DIR "/scenes"});
        // build() dereferences the Holder object without a check, so this scene must contain it.
        engine->scenes().loadNow("Empty");
    }
    // The engine goes first, while the services and store it was given still exist. Doing it here
    // keeps that true however the members are ordered.
    ~MenuFixture() { engine.reset(); }

    GameObject& add(GameObject& parent, const std::string& name, bool active = true) {
        GameObject& object = parent.addChild(name);
        object.setActive(active);
        return object;
    }
    Text& text(GameObject& parent, const std::string& name) {
        return add(parent, name).addComponent<Text>();
    }
    // Names are numbered from zero, so a count of 3 for Quality gives Quality0, Quality1 and
    // Quality2. They start hidden unless asked otherwise, which suits markers that the code under
    // test has to switch on.
    std::vector<GameObject*> objects(GameObject& parent, const std::string& name, int count,
                                     bool active = false) {
        std::vector<GameObject*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(&add(parent, name + std::to_string(i), active));
        return out;
    }

    // The menu: built switched off, wired, then switched on, as a scene load would.
    void build() {
        // Being inactive keeps the components from starting while their pointers are still null.
        root = &add(*engine->find("Holder"), "Menu", false);
        buildController();
        buildSelection();
        buildLanguagePanel();
        buildDailyReward();
        buildTutorial();
        root->setActive(true);
        // Runs the start code now, so a test can check its effects straight after build() without
        // stepping a frame.
        engine->runPendingStarts();
    }

    void buildController() {
        GameObject& object = add(*root, "Controller");
        // This source is not assigned to clicksoundaudio here. Menu_Manager takes it from its own
        // object, so it has to sit on the same one.
        object.addComponent<AudioSource>().clip = "click";
        menu = &object.addComponent<Menu_Manager>();
        menu->UpgradesPanel = &add(*root, "UpgradesPanel");
        menu->RacestartPanel = &add(*root, "RacestartPanel");
        menu->PrivacyPolicyDialog = &add(*root, "PrivacyPolicyDialog", false);
        menu->NoCash = &add(*root, "NoCash", false);
        menu->Loading = &add(*root, "Loading", false);
        menu->Loading->addComponent<LoadingManager>();
        menu->MainCamera = &add(*root, "MainCamera");
        menu->MainCamera->addComponent<Camera>();
        menu->UpdgradeCam = &add(*root, "UpdgradeCam", false);
        menu->CamPos = &add(*root, "CamPos");
        // Three different non-zero angles, so a rotation copied from here cannot be mistaken for a
        // default one.
        menu->CamPos->transform.rotation = {10, 20, 30};
        // The On toggles start hidden and the Off toggles shown, which is how the menu looks with
        // nothing muted.
        menu->MenuSoundOn = &add(*root, "MenuSoundOn", false);
        menu->MenuSoundOff = &add(*root, "MenuSoundOff");
        menu->GameSoundOn = &add(*root, "GameSoundOn", false);
        menu->GameSoundOff = &add(*root, "GameSoundOff");
        menu->QualitySetingBtn = objects(*root, "Quality", 3);
        GameObject& music = add(*root, "Music");
        menu->MenuMusic = &music.addComponent<AudioSource>();
        menu->coins = &text(*root, "Coins");
        menu->doublRewardCollect = &add(*root, "DoubleRewardCollect");
        for (int boat = 0; boat < 2; ++boat) {
            GameObject& panel = add(*root, "InfoPanel" + std::to_string(boat));
            // The seven parts are children 0 to 6, which makes Stats child 7. Tests reach it by
            // that index, so the order matters.
            objects(panel, "Part", 7, true);
            GameObject& stats = add(panel, "Stats");
            // Tests read these by position too: Stat1 shows the power of the boat and Stat9 its
            // gearbox.
            for (int i = 0; i < 10; ++i) text(stats, "Stat" + std::to_string(i));
            menu->InfoPanel.push_back(&panel);
        }
    }

    void buildSelection() {
        // Placed inside the race panel, so hiding that panel hides the selection with it.
        GameObject& object = add(*menu->RacestartPanel, "Selection");
        selection = &object.addComponent<RaceSelection>();
        selection->ChampRadio = objects(object, "ChampMark", 8);
        selection->SeasonInfo = objects(object, "SeasonInfo", 5);
        selection->SeasonBtn = objects(object, "SeasonMarker", 5);
        for (int s = 0; s < 5; ++s) {
            // Each lock gets an overlay of its own as parent, and both start hidden. The list
            // holds the inner lock, not the overlay.
            GameObject& overlay = add(object, "LockOverlay" + std::to_string(s), false);
            selection->Seasonlock.push_back(&add(overlay, "Lock", false));
        }
        selection->RankingBar = &add(object, "RankingBar").addComponent<Image>();
        selection->RankingTxt = &text(object, "RankingTxt");
        selection->MilesTxt = &text(object, "MilesTxt");
        selection->DifficultyTxt = &text(object, "DifficultyTxt");
        selection->Reward = &text(object, "Reward");
        selection->RacestartBtn = &add(object, "RaceBtn");
        selection->RacestartBtn->addComponent<Button>();
        selection->SeasonTxt = &text(object, "SeasonTxt");
        selection->CurrentBoatOverAllTxt = &text(object, "OverallTxt");
        selection->FuelTxt = &text(object, "FuelTxt");
        selection->NoFuelPanel = &add(object, "NoFuelPanel", false);
        selection->upgradeBoatDialog = &add(object, "UpgradeBoatDialog", false);
        for (GameObject* button : objects(object, "DailyRace", 5, true))
            selection->DailyRaceBtn.push_back(&button->addComponent<Button>());
        GameObject& modes = add(object, "Modes");
        for (GameObject* button : objects(modes, "Mode", 4, true)) {
            button->addComponent<Button>();
            // The position in this list is the number pressMode() takes. It only grows, so build()
            // is meant to run once per fixture.
            modeButtons.push_back(button);
        }
    }

    void buildLanguagePanel() {
        GameObject& panel = add(*root, "LanguagePanel");
        menu->languagepanel = &panel;
        language = &panel.addComponent<SetLanguage>();
        // Two names and two ticks, matched in number.
        language->Languages = {"English", "German"};
        language->Ticks = objects(panel, "Tick", 2);
    }

    void buildDailyReward() {
        GameObject& object = add(*root, "DailyReward");
        hooks = &object.addComponent<DailyRewardHooks>();
        // Hidden at first, so a test can see whether the reward was shown.
        hooks->RewardPanel = &add(object, "RewardPanel", false);
        hooks->RewardTxt = &text(*hooks->RewardPanel, "RewardTxt");
    }

    void buildTutorial() {
        GameObject& object = add(*root, "Tutorial");
        tutorial = &object.addComponent<TutorialHandler>();
        tutorial->tutorialPanel = &add(object, "Overlay", false);
        tutorial->Tutorial = objects(object, "Hint", 2);
    }

    // Input is closed after the engine has stepped, so a tap is seen by exactly one frame.
    void step(double seconds = 1.0 / 60) {
        engine->step(seconds);
        input.endFrame();
    }
    void run(double seconds) {
        // Part frames are dropped. The small addition stops a product that falls just short of a
        // whole number from losing a frame, so run(1.1) makes 66 steps.
        const auto frames = static_cast<long long>(seconds * 60 + 1e-9);
        for (long long i = 0; i < frames; ++i) step();
    }
    // Presses the back key during the next frame.
    void back() {
        input.tap(Key::Back);
        step();
    }
    // A click on a mode button of the selection panel, as the player makes it.
    void pressMode(int button) {
        // The click is made by selecting the button's object. The index is not checked: it must be
        // 0 to 3, and build() must have run.
        engine->setSelectedObject(modeButtons[static_cast<size_t>(button)]);
    }

    int storeInt(std::string_view key) const { return store.getInt(key); }

    Log log;
    MemoryStore store;
    Settings settings;
    Application application;
    Input input;
    RecordingServices services;
    NetworkSwitch network;
    ToastQueue toasts;
    AdjustableClock clock;
    StringTables localisation;
    StoredDailyRewardCalendar calendar;
    UrlOpener urls;
    std::unique_ptr<Engine> engine;

    // These are null until build() and own nothing. The objects belong to the scene, so the
    // pointers must not be used once the scene has been reloaded.
    GameObject* root = nullptr;
    Menu_Manager* menu = nullptr;
    RaceSelection* selection = nullptr;
    SetLanguage* language = nullptr;
    DailyRewardHooks* hooks = nullptr;
    TutorialHandler* tutorial = nullptr;
    std::vector<GameObject*> modeButtons;
};

}  // namespace wl::test
