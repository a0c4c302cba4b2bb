#include "app/PlayServicesSetup.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameApp.h"
#include "app/console/ServicesConsole.h"
#include "engine/runtime/Engine.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/services/GPGSIds.h"
#include "game/services/LeaderBoardService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/services/PlayGamesClient.h"

namespace wl {

namespace {

// The store names itself the profile store in its lines; these are about the account's file.
std::string servicesLine(std::string line) {
    constexpr std::string_view kStorePrefix = "profile store: ";
    if (line.rfind(kStorePrefix, 0) == 0) line.erase(0, kStorePrefix.size());
    return "game services: " + line;
}

// The account's records. A damaged file is moved aside (one error line) as the profile's is;
// a file that cannot be opened at all (locked, no permission, a failing disk) costs the
// records of this run only: the game plays on with them in memory, after one error line.
std::unique_ptr<PreferenceStore> openRecords(GameApp& app) {
    const auto file = app.options().dataDir / "services.db";
    try {
        SqliteStore::OpenResult opened = SqliteStore::open(file);
        if (opened.error) app.log().error(servicesLine(*opened.error));
        opened.store->observeWriteFailures(
            [&app](const std::string& line) { app.log().error(servicesLine(line)); });
        return std::move(opened.store);
    } catch (const std::exception& e) {
        app.log().error("game services: cannot open " + file.string() + ": " + e.what() +
                        "; scores and achievements of this run are not kept");
        return std::make_unique<MemoryStore>();
    }
}

// The account as its console describes it, with the ids the settings give each constant.
GameServicesCatalogue readCatalogue(GameApp& app) {
    GameServicesCatalogue catalogue;
    try {
        catalogue = GameServicesCatalogue::read(app.options().assetDir / "data" / "playGames.json");
    } catch (const std::exception& e) {
        app.log().error(std::string("game services: ") + e.what() + "; the account is empty");
    }
    for (auto& board : catalogue.leaderboards) board.id = GPGSIds::idOf(app.settings(), board.name);
    for (auto& achievement : catalogue.achievements)
        achievement.id = GPGSIds::idOf(app.settings(), achievement.name);
    return catalogue;
}

struct PlayServices {
    PlayServices(GameApp& app)
        : recordStore(openRecords(app)),
          records(*recordStore),
          client(readCatalogue(app), records, app.log()),
          wrapper(client, app.settings(), app.store(), app.log()) {}

    std::unique_ptr<PreferenceStore> recordStore;
    GameServicesRecords records;
    PlayGamesClient client;
    LeaderBoardService wrapper;
};

}  // namespace

void installPlayServices(GameApp& app) {
    auto services = std::make_shared<PlayServices>(app);
    services->client.setSignInSucceeds(app.settings().getBool("services.sign_in_succeeds", true));
    Engine& engine = app.engine();
    engine.provide<PlayGamesClient>(&services->client);
    engine.provide<LeaderBoardService>(&services->wrapper);
    engine.provide<GameServices>(&services->wrapper);
    // The client's answers come on the main thread, after the world's step of a later frame.
    app.addFrameHook([services](double) { services->client.deliverAnswers(); });
    // A run that ends without teardown folds the records' log into their file, as a closed
    // store would; the next start then has no log to replay.
    Log& log = app.log();
    app.addExitHook([services, &log] {
        try {
            services->recordStore->save();
        } catch (const std::exception& e) {
            log.error(std::string("game services: could not save on exit: ") + e.what());
        }
    });
    // Its screens are in front of the game: the back key closes them, and the game never sees
    // that press.
    Input& input = app.input();
    app.addInputHook([services, &input] {
        if (!services->client.screenOnShow() || !input.backPressed()) return;
        services->client.closeScreen();
        input.consumePress(Key::Back);
    });
    const Settings& settings = app.settings();
    app.addConsoleExtension([services, &settings](Console& console) {
        addServicesConsole(console, services->client, [&settings](const std::string& constant) {
            return GPGSIds::idOf(settings, constant);
        });
    });
}

void installAnalytics(GameApp& app) {
    Log& log = app.log();
    auto analytics =
        std::make_shared<AnalyticsService>(app.options().dataDir / "analytics.jsonl",
                                           [&log](const std::string& line) { log.error(line); });
    app.engine().provide<AnalyticsService>(analytics.get());
    // Kept by the console extension, which the app holds until after the engine (whose last
    // act sends the quit event) is gone.
    app.addConsoleExtension(
        [analytics](Console& console) { addAnalyticsConsole(console, *analytics); });
}

}  // namespace wl
