#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "game/ads/AdsLoader.h"
#include "game/services/AnalyticsLog.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AppLovinBridge.h"
#include "platform/device/DevicePlatform.h"
#include "platform/network/NetworkReachability.h"
#include "platform/remote/RemoteSettings.h"
#include "platform/toast/ToastQueue.h"
#include "unit/engine/EngineFixture.h"

namespace wl::test {

// Every analytics text, in order.
struct RecordingAnalyticsLog : AnalyticsLog {
    void logEvent(std::string_view message) override { texts.emplace_back(message); }
    std::vector<std::string> texts;
};

// The ad controller and its adapters (the game's own Ads prefab) over scripted networks on an
// Android phone, with the remote settings, network switch, toasts and an analytics recorder.
struct AdsFixture : EngineFixture {
    AdsFixture()
        : networks(settings, true), applovin(*engine, *networks.network("applovin")), remote(log) {
        registerClasses();
        settings.set("ads.admob.app_id", "test-app");
        settings.set("ads.applovin.sdk_key", "test-key");
        settings.set("ads.ironsource.app_key", "test-key");
        settings.set("ads.vendor.game_id", "test-game");
        engine->provide(&networks);
        engine->provide(&applovin);
        engine->provide(&remote);
        engine->provide(&platform);
        engine->provide<NetworkReachability>(&network);
        engine->provide<Toast>(&toasts);
        engine->provide<AnalyticsLog>(&analytics);
        engine->scenes().setSceneDirs(
            {WL_TEST_FIXTURE_DIR "/scenes/ads", WL_TEST_FIXTURE_DIR "/../../assets/scenes"});
    }

    // The components go before the networks they listen to.
    ~AdsFixture() { engine.reset(); }

    // Loads SCENE and runs a frame, so that every component has started.
    bool load(const std::string& scene) {
        if (!engine->scenes().loadNow(scene)) return false;
        frame();
        return true;
    }
    // One frame of the game, then the networks, as the app runs them.
    void frame(double seconds = 1.0 / 60) {
        engine->step(seconds);
        networks.advance(seconds);
    }
    AdsLoader& ads() { return *AdsLoader::instance(*engine); }
    SimulatedAdNetwork& net(std::string_view name) { return *networks.network(name); }
    std::string asked() {
        std::string text = networks.stage().askedText();
        networks.stage().clearAsked();
        return text;
    }
    int key(std::string_view name) const { return store.getInt(name); }

    AdNetworks networks;
    AppLovinBridge applovin;
    RemoteSettings remote;
    DevicePlatform platform;
    NetworkSwitch network;
    ToastQueue toasts;
    RecordingAnalyticsLog analytics;
};

}  // namespace wl::test
