#include "app/PlatformServices.h"

#include "app/GameApp.h"

#include <memory>

#include "app/PlayServicesSetup.h"
#include "app/console/AdsConsole.h"
#include "app/console/Console.h"
#include "app/console/DeviceConsole.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdsLoaderLink.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AppLovinBridge.h"
#include "platform/audio/ClipSynthesizer.h"
#include "platform/calendar/StoredDailyRewardCalendar.h"
#include "platform/clock/AdjustableClock.h"
#include "platform/device/DevicePlatform.h"
#include "platform/http/HttpClient.h"
#include "platform/i18n/StringTables.h"
#include "platform/network/NetworkReachability.h"
#include "platform/remote/RemoteSettings.h"
#include "platform/toast/ToastQueue.h"
#include "platform/url/UrlOpener.h"
#include "render/SdlAudioDevice.h"

namespace wl {

namespace {

// Transfers advance only when polled: once a frame, after the world's step.
void installHttpClient(GameApp& app) {
    // The frame hook owns the client; the app destroys the engine (and with it every routine
    // still holding a request) before its hooks.
    auto client = std::make_shared<HttpClient>();
    app.engine().provide(client.get());
    app.addFrameHook([client](double) { client->poll(); });
}

// Sound: the synthesised clips and the mixer, on the silent device until a window opens a real
// one (openAudioDevice). The mixer takes the master volume and advances once a frame.
void installAudio(GameApp& app) {
    auto audio = std::make_shared<AudioSystem>();
    ClipSynthesizer(audio->mixer().sampleRate()).fill(audio->clips());
    app.engine().provide(audio.get());
    Application& application = app.application();
    app.addFrameHook([audio, &application](double realSeconds) {
        audio->frame(realSeconds, application.masterVolume());
    });
}

// Web addresses: a browser is started only when a player plays in a window (and the release
// setting url.launch allows it); headless runs and scripts (tests) only record the address.
// --set url.launch=true|false decides for any run.
void installUrlOpener(GameApp& app) {
    const Options& options = app.options();
    const Settings& settings = app.settings();
    const bool played = !options.headless && !options.script;
    const bool launch = settings.overridden("url.launch")
                            ? settings.getBool("url.launch", false)
                            : played && settings.getBool("url.launch", true);
    auto opener = std::make_shared<UrlOpener>(app.log(), launch);
    app.engine().provide(opener.get());
    app.addFrameHook([opener](double) { opener->reap(); });
    app.addConsoleExtension([opener](Console& console) {
        console.addValue("url", [opener] { return Value(opener->lastRequested()); });
    });
}

// ---- advertising ----------------------------------------------------------------------------

// The phone's ad side: the four networks (simulated; scripts fill them by hand), AppLovin's
// bridge, the remote settings and the platform the game plays; and the link through which game
// code reaches the ad controller (AdsLoader) of the scene.
struct AdServices {
    AdServices(GameApp& app, bool scripted)
        : networks(app.settings(), scripted),
          applovin(app.engine(), *networks.network("applovin")),
          remote(app.log()),
          link(app.engine()) {}

    AdNetworks networks;
    AppLovinBridge applovin;
    RemoteSettings remote;
    DevicePlatform platform;
    AdsLoaderLink link;
};

DevicePlatform::Kind platformSetting(GameApp& app) {
    const std::string name = app.settings().getString("platform", "android");
    if (auto kind = DevicePlatform::named(name)) return *kind;
    app.log().error("platform: '" + name + "' is none of android, ios, desktop; playing android");
    return DevicePlatform::Kind::Android;
}

void installAds(GameApp& app) {
    Settings& settings = app.settings();
    for (const char* id : {"ads.applovin.sdk_key", "ads.admob.app_id", "ads.admob.banner_id",
                           "ads.admob.interstitial_id", "ads.admob.rewarded_id",
                           "ads.vendor.game_id", "ads.ironsource.app_key"})
        settings.markSecret(id);
    auto ads = std::make_shared<AdServices>(app, app.options().script.has_value());
    ads->platform.setKind(platformSetting(app));
    const std::string remoteUrl = settings.getString("remote.settings_url");
    if (remoteUrl.empty()) {
        ads->remote.loadFile(app.options().dataDir / RemoteSettings::kFileName);
    } else if (auto* http = app.engine().service<HttpClient>()) {
        ads->remote.fetch(*http, remoteUrl);
    }
    Engine& engine = app.engine();
    engine.provide<AdNetworks>(&ads->networks);
    engine.provide<AppLovinBridge>(&ads->applovin);
    engine.provide<RemoteSettings>(&ads->remote);
    engine.provide<DevicePlatform>(&ads->platform);
    engine.provide<AdPlacements>(&ads->link);
    engine.provide<AnalyticsEvents>(&ads->link);
    // Ads load and play in real time, whatever the game's speed (a paused race is at 0).
    app.addFrameHook([ads](double realSeconds) {
        ads->remote.poll();
        ads->networks.advance(realSeconds);
    });
    app.addConsoleExtension([ads](Console& console) {
        addAdsConsole(console, {ads->networks, ads->remote, ads->platform});
    });
}

// The phone's own services: its clock, network state, toasts, the texts in the player's
// language and the daily-reward calendar. Game code finds the data files beside the scenes
// through the setting app.asset_dir.
struct DeviceServices {
    explicit DeviceServices(GameApp& app)
        : localisation(app.options().assetDir / "i18n", app.log()),
          calendar(app.store(), clock, readPrizes(app)) {}

    static std::vector<DailyPrize> readPrizes(GameApp& app) {
        try {
            return readDailyPrizes(app.options().assetDir / "data" / "dailyRewards.json");
        } catch (const std::exception& e) {
            app.log().error(std::string("daily reward: ") + e.what() + "; no prizes today");
            return {};
        }
    }

    AdjustableClock clock;
    NetworkSwitch network;
    ToastQueue toasts;
    StringTables localisation;
    StoredDailyRewardCalendar calendar;
};

void installDeviceServices(GameApp& app) {
    app.settings().set("app.asset_dir", app.options().assetDir.string());
    auto device = std::make_shared<DeviceServices>(app);
    Engine& engine = app.engine();
    engine.provide<DeviceClock>(&device->clock);
    engine.provide<NetworkReachability>(&device->network);
    engine.provide<Toast>(&device->toasts);
    engine.provide<ToastQueue>(&device->toasts);
    engine.provide<Localisation>(&device->localisation);
    engine.provide<DailyRewardCalendar>(&device->calendar);
    // Toasts count down in real time, whatever the game's speed.
    app.addFrameHook([device](double realSeconds) { device->toasts.advance(realSeconds); });
    Application& application = app.application();
    app.addConsoleExtension([device, &application](Console& console) {
        addDeviceConsole(console, {application, device->clock, device->network, device->toasts,
                                   device->localisation});
    });
}

}  // namespace

void openAudioDevice(GameApp& app) {
    AudioSystem* audio = app.engine().service<AudioSystem>();
    if (!audio) return;
    std::string error;
    auto device = SdlAudioDevice::open(audio->mixer().sampleRate(), error);
    if (!device) {
        app.log().info("audio: " + error + "; playing silently");
        return;
    }
    app.log().info("audio: " + device->describe());
    audio->setDevice(std::move(device));
}

void installPlatformServices(GameApp& app) {
    installHttpClient(app);
    installAudio(app);
    installUrlOpener(app);
    installPlayServices(app);
    installAnalytics(app);
    installDeviceServices(app);
    installAds(app);
}

}  // namespace wl
