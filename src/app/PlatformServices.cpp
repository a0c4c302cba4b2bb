#include "app/PlatformServices.h"

#include "app/GameApp.h"

#include <memory>

#include "app/console/Console.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "game/ads/NoAdPlacements.h"
#include "game/ads/NoAnalyticsEvents.h"
#include "game/services/NoGameServices.h"
#include "platform/audio/ClipSynthesizer.h"
#include "platform/http/HttpClient.h"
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

// The game's own services whose real implementations are still to come: until then each does
// nothing (no ad network, no analytics service, no game-services client). They keep no state.
void installGameServices(GameApp& app) {
    static NoAdPlacements ads;
    static NoAnalyticsEvents events;
    static NoGameServices services;
    app.engine().provide<AdPlacements>(&ads);
    app.engine().provide<AnalyticsEvents>(&events);
    app.engine().provide<GameServices>(&services);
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
    installGameServices(app);
}

}  // namespace wl
