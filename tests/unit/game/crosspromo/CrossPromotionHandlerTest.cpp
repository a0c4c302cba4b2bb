/*
 * Runs whole promotion panels from descriptor download to opened store page and checks what they
 * cache, show, log and open. A typical test plants a cache with cacheSelf, sets up the server's
 * answers with route and serveIcons, loads a scene and calls settle, then compares files, request
 * counts and the ids returned by pressOpens. Cache and server answers have to be in place before
 * settle, because the panels do their work in its frames. The data dir, server and settings last
 * for a whole test, while newRun replaces only the engine, which carries the record of which panel
 * class has already fetched.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "game/crosspromo/FullscreenCrossPromotionHandler.h"
#include "game/crosspromo/SelfCrossPromotionHandler.h"
#include "platform/http/HttpClient.h"
#include "platform/image/ImageDecodeWorker.h"
#include "platform/url/UrlOpener.h"
#include "unit/engine/store/TemporaryDirectory.h"
#include "unit/game/crosspromo/TestPng.h"
#include "unit/support/LocalHttpServer.h"

namespace wl {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kOwnId = "com.tesvora.wakeline";
constexpr const char* kStorePrefix = "https://play.google.com/store/apps/details?id=";

// The panels of the fixture scenes, driven frame by frame against a real HTTP server on
// 127.0.0.1, with their caches in a fresh data dir.
class CrossPromotionHandlerTest : public ::testing::Test {
protected:
    CrossPromotionHandlerTest() {
        registerClasses();
        log.setEchoToStderr(false);
        settings.set("app.data_dir", dataDir.path().string());
        settings.set("app.id", kOwnId);
        settings.set("store.app_page_prefix", kStorePrefix);
        settings.set("crosspromo.self.url", server.url("/self.json"));
        settings.set("crosspromo.fullscreen.url", server.url("/fullscreen.json"));
        settings.set("crosspromo.log", "true");
        newRun();
    }

    // A fresh run of the game: a new engine, so no class of panels has fetched yet.
    void newRun() {
        // The old engine is destroyed first; assigning straight over it would build the new one
        // while the old one still held the same log, store and settings.
        engine.reset();
        engine = std::make_unique<Engine>(log, store, settings);
        engine->scenes().setSceneDirs(
            {WL_TEST_FIXTURE_DIR "/scenes", WL_DEFAULT_ASSET_DIR "/scenes"});
        engine->provide(&http);
        engine->provide(&urls);
        // A fixed seed makes the random choice among several listed apps repeatable.
        engine->random().reseed(3);
    }

    void load(const std::string& scene) {
        // A failed ASSERT leaves only this helper, not the calling test, so the test goes on and
        // its own checks run too.
        ASSERT_TRUE(engine->scenes().loadNow(scene)) << log.recordText();
    }

    // One turn of the game loop: the engine steps, then finished HTTP work is handed over. The
    // short sleep gives the decoding thread and the server time to get on between frames.
    void frame() {
        engine->step(1.0 / 60);
        http.poll();
        std::this_thread::sleep_for(1ms);
    }

    // Runs frames until every download and routine has finished; the limit only keeps a broken
    // panel from hanging the run.
    void settle() {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        // At least one frame runs before the counts are looked at. Both counts have to reach zero,
        // since a routine can still be waiting for a decode, or about to start an icon download,
        // when no request is pending.
        do frame();
        while ((http.pendingCount() > 0 || engine->routines().count() > 0) &&
               std::chrono::steady_clock::now() < giveUp);
        EXPECT_EQ(engine->routines().count(), 0u) << log.recordText();
    }

    // A descriptor listing apps by id, each with its icon on the test server.
    std::string descriptor(int version, const std::vector<std::string>& ids) const {
        nlohmann::json apps = nlohmann::json::array();
        for (const std::string& id : ids)
            apps.push_back({{"AppTitle", "Title of " + id},
                            {"IconUrl", server.url("/icons/" + id + ".png")},
                            {"Id", id}});
        // The same version and ids give the same text, so a test can compare the cache file with
        // the string it served.
        return nlohmann::json{{"Version", version}, {"AppsList-Android", apps}}.dump(2);
    }

    void serveIcons(const std::vector<std::string>& ids) {
        // Each icon is one pixel wider than the one before, so a cached or shown picture tells
        // which app it belongs to: the first id gets 8 x 8, the second 9 x 8.
        for (size_t i = 0; i < ids.size(); ++i)
            server.route("/icons/" + ids[i] + ".png", 200, test::makePng(8 + int(i), 8));
    }

    int iconRequests(const std::string& id) const {
        return server.requestCount("/icons/" + id + ".png");
    }

    // What an earlier run left in the data dir.
    void cacheSelf(const std::string& text, int icons) {
        // The text and the icon count are independent, so a test can plant a broken descriptor or
        // one whose icons are absent. Planted icons are 4 x 4, which tells them apart from the
        // served ones, at least 8 wide.
        write(dataDir.path() / "Tesvora_SelfCrossPromo.json", text);
        for (int i = 0; i < icons; ++i) write(selfIcon(i), test::makePng(4, 4, 10));
    }

    // The number is the app's position in the descriptor's list, counted from 0, not anything
    // taken from its id.
    fs::path selfIcon(int i) const {
        return dataDir.path() / ("SelfCrossPromo_" + std::to_string(i) + ".png");
    }

    static void write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The path must name an object of the loaded scene that has this component. Fetch the panel
    // again after each load, since the reference belongs to the scene it was found in.
    SelfCrossPromotionHandler& selfPanel(const std::string& path = "Canvas/Promo") {
        return *engine->find(path)->getComponent<SelfCrossPromotionHandler>();
    }

    // The store ids that one press of the panel's play button opens, in order (the opener of
    // a test run only records and logs them).
    std::vector<std::string> pressOpens(CrossPromotionHandler& panel) {
        // Both marks are taken before the click, so openings from earlier presses are not counted
        // again.
        const int before = urls.requestCount();
        const size_t firstLine = log.record().size();
        panel.PlayBtn->click();
        std::vector<std::string> ids;
        const std::string opened = "would open " + std::string(kStorePrefix);
        for (size_t i = firstLine; i < log.record().size(); ++i) {
            const std::string& line = log.record()[i].text;
            // The id runs from the end of the store prefix to the next space. Without a space,
            // find gives npos, the length becomes larger than what is left, and substr takes the
            // rest of the line.
            if (const size_t at = line.find(opened); at != std::string::npos)
                ids.push_back(line.substr(
                    at + opened.size(), line.find(' ', at + opened.size()) - (at + opened.size())));
        }
        // Compares the opener's own count with the lines parsed from the log, so an address that
        // lacks the store prefix fails here instead of going unnoticed.
        EXPECT_EQ(urls.requestCount() - before, int(ids.size()));
        if (!ids.empty()) {
            EXPECT_EQ(urls.lastRequested(), kStorePrefix + ids.back());
        }
        return ids;
    }

    bool logged(const std::string& text) const {
        return log.recordText().find(text) != std::string::npos;
    }

    Log log;
    test::TemporaryDirectory dataDir;
    test::LocalHttpServer server;
    HttpClient http;
    UrlOpener urls{log, /*launchBrowser=*/false};
    MemoryStore store;
    Settings settings;
    // Declared last and therefore destroyed first, while the log, store, settings, HTTP client and
    // opener it was given still exist.
    std::unique_ptr<Engine> engine;
};

TEST_F(CrossPromotionHandlerTest, FirstFetchCachesTheDescriptorAsSentAndWiresThePanel) {
    // Odd spacing and a key the game ignores: the cache must hold these bytes, not a rewrite.
    const std::string text =
        "{\"Version\":0 ,\t\"Note\": \"\xc3\xa9\",\n \"AppsList-Android\": [{\"Id\": "
        "\"com.tesvora.jetski\", "
        "\"IconUrl\": \"" +
        server.url("/icons/com.tesvora.jetski.png") + "\"}]}\n";
    server.route("/self.json", 200, text);
    serveIcons({"com.tesvora.jetski"});

    load("CrossPromoPanel");
    // Tinted before the first frame runs, so the white found below can only have been set
    // afterwards.
    selfPanel().PromoImage->color = Color{0.1f, 0.2f, 0.3f, 1};  // the scene's empty slot
    settle();

    SelfCrossPromotionHandler& panel = selfPanel();
    EXPECT_EQ(read(dataDir.path() / "Tesvora_SelfCrossPromo.json"), text);
    EXPECT_EQ(read(selfIcon(0)), test::makePng(8, 8));
    ASSERT_TRUE(panel.PromoImage->sprite);
    EXPECT_EQ(panel.PromoImage->sprite->width, 8);
    EXPECT_EQ(panel.PromoImage->color, (Color{1, 1, 1, 1})) << "the icon shows untinted";
    EXPECT_TRUE(panel.PromoImage->gameObject().activeInHierarchy());
    EXPECT_EQ(panel.id, "com.tesvora.jetski");
    EXPECT_EQ(pressOpens(panel), std::vector<std::string>{"com.tesvora.jetski"});
    // No second fetch after the first one wired the panel.
    EXPECT_EQ(server.requestCount("/self.json"), 1);
    EXPECT_TRUE(logged("SelfCrossPromo: data path: " +
                       (dataDir.path() / "Tesvora_SelfCrossPromo.json").string()));
    EXPECT_TRUE(logged("SelfCrossPromo: Descriptor downloaded"));
    EXPECT_TRUE(logged("SelfCrossPromo: First time file load"));
    EXPECT_EQ(log.errorCount(), 0u) << log.recordText();
}

// The version number alone decides: 4 against 4 keeps the cached list although the served one
// names other apps. The descriptor is still requested once, but no icon is.
TEST_F(CrossPromotionHandlerTest, SameVersionIsIgnoredEvenWithADifferentList) {
    const std::string cached = descriptor(4, {"com.a"});
    cacheSelf(cached, 1);
    server.route("/self.json", 200, descriptor(4, {"com.b", "com.c"}));
    serveIcons({"com.a", "com.b", "com.c"});

    load("CrossPromoPanel");
    settle();

    EXPECT_EQ(server.requestCount("/self.json"), 1);
    EXPECT_TRUE(logged("SelfCrossPromo: Downloaded version is not new."));
    EXPECT_EQ(read(dataDir.path() / "Tesvora_SelfCrossPromo.json"), cached);
    EXPECT_EQ(iconRequests("com.a") + iconRequests("com.b") + iconRequests("com.c"), 0);
    EXPECT_FALSE(fs::exists(selfIcon(1)));
    EXPECT_EQ(pressOpens(selfPanel()), std::vector<std::string>{"com.a"});
}

// Going from three apps to two overwrites icons 0 and 1 with the served 8 x 8 and 9 x 8 pictures
// and removes icon 2, which no longer has an app.
TEST_F(CrossPromotionHandlerTest, HigherVersionWithFewerAppsDropsTheirIconsAndFetchesTheRestAgain) {
    cacheSelf(descriptor(1, {"com.a", "com.b", "com.c"}), 3);
    engine->random().reseed(11);
    const std::string newer = descriptor(2, {"com.d", "com.e"});
    server.route("/self.json", 200, newer);
    serveIcons({"com.d", "com.e"});

    load("CrossPromoPanel");
    settle();

    EXPECT_EQ(read(dataDir.path() / "Tesvora_SelfCrossPromo.json"), newer);
    EXPECT_FALSE(fs::exists(selfIcon(2)));
    EXPECT_EQ(read(selfIcon(0)), test::makePng(8, 8));
    EXPECT_EQ(read(selfIcon(1)), test::makePng(9, 8));
    EXPECT_EQ(iconRequests("com.d"), 1);
    EXPECT_EQ(iconRequests("com.e"), 1);
    // The cached pick's action stays and the new pick's follows it.
    SelfCrossPromotionHandler& panel = selfPanel();
    const std::vector<std::string> opened = pressOpens(panel);
    // Stops here if the count is wrong, because opened[0] and opened[1] are read next.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0] == "com.a" || opened[0] == "com.b" || opened[0] == "com.c") << opened[0];
    EXPECT_EQ(opened[1], panel.id);
    EXPECT_TRUE(panel.id == "com.d" || panel.id == "com.e") << panel.id;
    EXPECT_EQ(server.requestCount("/self.json"), 1);
}

TEST_F(CrossPromotionHandlerTest, FailedDownloadsLeaveTheCacheInUse) {
    const std::string cached = descriptor(1, {"com.a"});
    // The last two bodies carry version 9, above the cached 1, so it is the failed parsing and not
    // the version check that keeps the cache. The offline case matches only the start of the
    // message, as the rest depends on the connection error.
    const struct {
        const char* what;
        int status;  // 0: the server is gone
        std::string body;
        const char* error;
    } cases[] = {
        {"offline", 0, "", "SelfCrossPromo: WWW error: "},
        {"not found", 404, "gone", "SelfCrossPromo: WWW error: HTTP 404"},
        {"server error", 500, "oops", "SelfCrossPromo: WWW error: HTTP 500"},
        {"broken descriptor", 200, "{\"Version\": 9, \"AppsList-Android\": [",
         "SelfCrossPromo: Error parsing downloaded descriptor file"},
        {"not an object", 200, "[{\"Version\": 9, \"AppsList-Android\": []}]",
         "SelfCrossPromo: Error parsing downloaded descriptor file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool withCache : {false, true}) {
            SCOPED_TRACE(withCache ? "with a cache" : "without a cache");
            // Each of the ten runs starts from an empty directory, since the "without a cache"
            // half must not see the file left by the run before it.
            fs::remove_all(dataDir.path());
            fs::create_directory(dataDir.path());
            if (withCache) cacheSelf(cached, 1);
            // Lives to the end of this pass, so it can still answer while settle runs.
            auto down = std::make_unique<test::LocalHttpServer>();
            if (c.status)
                down->route("/self.json", c.status, c.body);
            else
                down->stop();
            settings.set("crosspromo.self.url", down->url("/self.json"));
            // A new engine forgets that the class has fetched; otherwise a pass with a cache would
            // send no request and log no error. The record is cleared afterwards so that the error
            // found belongs to this pass.
            newRun();
            log.clearRecord();

            load("CrossPromoPanel");
            settle();

            EXPECT_TRUE(logged(c.error)) << log.recordText();
            EXPECT_EQ(fs::exists(dataDir.path() / "Tesvora_SelfCrossPromo.json"), withCache);
            if (withCache) {
                EXPECT_EQ(read(dataDir.path() / "Tesvora_SelfCrossPromo.json"), cached);
                EXPECT_EQ(pressOpens(selfPanel()), std::vector<std::string>{"com.a"});
            } else {
                // With neither cache nor download there is no app to open, so the button gets no
                // action.
                EXPECT_TRUE(selfPanel().PlayBtn->onClick.empty());
            }
        }
    }
}

TEST_F(CrossPromotionHandlerTest, DownloadsAboveTheirSizeCapsAreRefused) {
    const std::string text = descriptor(1, {"com.a"});
    server.route("/self.json", 200, text);
    serveIcons({"com.a"});
    // Smaller than any PNG, whose signature and header chunk alone take 33 bytes, so the icon is
    // refused in the second half of the test while the descriptor gets through.
    settings.set("crosspromo.max_icon_bytes", "16");

    settings.set("crosspromo.max_descriptor_bytes", std::to_string(text.size() - 1));
    load("CrossPromoPanel");
    settle();
    EXPECT_FALSE(fs::exists(dataDir.path() / "Tesvora_SelfCrossPromo.json"));
    EXPECT_TRUE(logged("SelfCrossPromo: WWW error: ")) << log.recordText();

    // The cap is inclusive: size() - 1 was refused above, exactly size() passes. The engine is the
    // same, but the refused download left no settings file, so the panel fetches again.
    settings.set("crosspromo.max_descriptor_bytes", std::to_string(text.size()));
    log.clearRecord();
    load("CrossPromoPanel");
    settle();
    EXPECT_EQ(read(dataDir.path() / "Tesvora_SelfCrossPromo.json"), text);
    EXPECT_FALSE(fs::exists(selfIcon(0)));
    // The spelling has to match the logged text letter by letter.
    EXPECT_TRUE(logged("SelfCrossPromo: Failded to load image"));
}

// One list covers a good icon, one the server has no route for and one with a file address. The
// good one is still written, so a failure does not end the work on the others.
TEST_F(CrossPromotionHandlerTest, IconsThatFailAreLoggedAndNotWritten) {
    nlohmann::json list =
        nlohmann::json::parse(descriptor(1, {"com.ok", "com.missing", "com.local"}));
    // Index 2 is the third app and the same number appears in the logged message, which counts
    // from 0.
    list["AppsList-Android"][2]["IconUrl"] = "file:///etc/passwd";
    server.route("/self.json", 200, list.dump());
    serveIcons({"com.ok"});

    load("CrossPromoPanel");
    settle();

    EXPECT_TRUE(fs::exists(selfIcon(0)));
    EXPECT_FALSE(fs::exists(selfIcon(1)));
    EXPECT_FALSE(fs::exists(selfIcon(2)));
    EXPECT_TRUE(logged("SelfCrossPromo: WWW error: HTTP 404"));
    EXPECT_TRUE(logged(
        "SelfCrossPromo: WWW error: the icon address of app 2 is not an http or https address"));
    const std::string text = log.recordText();
    size_t failures = 0;
    // Each search starts one character after the last hit, so every occurrence is counted once.
    // Two are expected: the 404 and the refused address.
    for (size_t at = text.find("SelfCrossPromo: Failded to load image"); at != std::string::npos;
         at = text.find("SelfCrossPromo: Failded to load image", at + 1))
        ++failures;
    EXPECT_EQ(failures, 2u);
}

// The settings file exists but ends in the middle of an app. The panel stops at the parse error,
// so even the valid version 5 on the server is not requested.
TEST_F(CrossPromotionHandlerTest, UnreadableCacheShowsNothingAndFetchesNothing) {
    cacheSelf("{\"Version\": 3, \"AppsList-Android\": [{\"Id\": ", 1);
    server.route("/self.json", 200, descriptor(5, {"com.a"}));

    load("CrossPromoPanel");
    settle();

    EXPECT_TRUE(logged("SelfCrossPromo: Json parse error"));
    EXPECT_TRUE(logged("SelfCrossPromo: desciptor is NULL"));
    EXPECT_EQ(server.requestCount("/self.json"), 0);
    EXPECT_TRUE(selfPanel().PlayBtn->onClick.empty());
    EXPECT_FALSE(selfPanel().PromoImage->sprite);
}

// Only the picture is hidden when the chosen app is the running one; the button is wired as for
// any other app.
TEST_F(CrossPromotionHandlerTest, RunningAppItselfIsHiddenButItsPageStillOpens) {
    server.route("/self.json", 200, descriptor(1, {kOwnId}));
    serveIcons({kOwnId});

    load("CrossPromoPanel");
    settle();

    SelfCrossPromotionHandler& panel = selfPanel();
    EXPECT_FALSE(panel.PromoImage->gameObject().activeSelf());
    EXPECT_EQ(pressOpens(panel), std::vector<std::string>{kOwnId});
}

TEST_F(CrossPromotionHandlerTest, ImageHiddenForTheRunningAppShowsTheNextPickAgain) {
    // The cached pick is the running app, so the panel first hides its image; version 2 then
    // brings another app.
    cacheSelf(descriptor(1, {kOwnId}), 1);
    server.route("/self.json", 200, descriptor(2, {"com.b"}));
    serveIcons({"com.b"});

    load("CrossPromoPanel");
    settle();

    // The newer descriptor's pick is not the running app: its icon must not stay hidden.
    SelfCrossPromotionHandler& panel = selfPanel();
    EXPECT_TRUE(panel.PromoImage->gameObject().activeSelf());
    ASSERT_TRUE(panel.PromoImage->sprite);
    // Width 8 is the served icon; the cached one is 4 wide.
    EXPECT_EQ(panel.PromoImage->sprite->width, 8);
    // Actions add up on the button: the cached pick's comes first, the newer one's second.
    EXPECT_EQ(pressOpens(panel), (std::vector<std::string>{kOwnId, "com.b"}));
}

TEST_F(CrossPromotionHandlerTest, ImageTheSceneHidItselfOnlyGetsItsSprite) {
    cacheSelf(descriptor(1, {"com.a"}), 1);
    server.route("/self.json", 200, descriptor(1, {"com.a"}));

    load("CrossPromoPanel");
    // Switched off after loading but before the first frame, so the panel finds the image already
    // hidden. Unlike an image the panel hid itself, this one must stay off.
    engine->find("Canvas/Promo/PromoImage")->setActive(false);
    settle();

    EXPECT_FALSE(selfPanel().PromoImage->gameObject().activeSelf());
    EXPECT_TRUE(selfPanel().PromoImage->sprite);
}

TEST_F(CrossPromotionHandlerTest, IconsAboveThePixelLimitAreRefusedFromTheirHeader) {
    // The limit counts width times height and is inclusive. 4096 x 4096 is 16777216 pixels, far
    // above 1048576; 8 x 8 is 64, refused at 63 and shown at 64. The first icon has no pixel data
    // at all, so its size can only come from the header.
    const struct {
        const char* what;
        std::string icon;
        const char* limit;
        const char* refusal;  // "" when the icon is shown
    } cases[] = {
        {"hostile header", test::pngHeaderOnly(4096, 4096), "1048576",
         "4096 x 4096 pixels, above the limit of 1048576"},
        {"over a lowered limit", test::makePng(8, 8), "63", "8 x 8 pixels, above the limit of 63"},
        {"at a lowered limit", test::makePng(8, 8), "64", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        newRun();
        log.clearRecord();
        settings.set("crosspromo.max_icon_pixels", c.limit);
        // No icon is planted here because the next line writes the case's own. The server offers
        // the same version, so no download replaces it.
        cacheSelf(descriptor(1, {"com.a"}), 0);
        write(selfIcon(0), c.icon);
        server.route("/self.json", 200, descriptor(1, {"com.a"}));

        load("CrossPromoPanel");
        settle();

        SelfCrossPromotionHandler& panel = selfPanel();
        if (*c.refusal) {
            EXPECT_TRUE(
                logged("SelfCrossPromo: cannot show " + selfIcon(0).string() + ": " + c.refusal))
                << log.recordText();
            EXPECT_FALSE(panel.PromoImage->sprite);
            // The button is wired only along with a picture, so a refused icon also leaves nothing
            // to press.
            EXPECT_TRUE(panel.PlayBtn->onClick.empty());
        } else {
            ASSERT_TRUE(panel.PromoImage->sprite);
            EXPECT_EQ(pressOpens(panel), std::vector<std::string>{"com.a"});
        }
    }
}

TEST_F(CrossPromotionHandlerTest, FramesGoOnWhileAnIconDecodesAndALeftSceneDropsItsIcon) {
    cacheSelf(descriptor(1, {"com.a"}), 1);
    server.route("/self.json", 200, descriptor(1, {"com.a"}));
    // Work ahead of the panel's that holds the decoding thread until the test lets it go.
    std::promise<void> open;
    // The job waits on the gate and then yields no image. Calling share() turns the move-only
    // future into a copyable one, so the closure holding it can be copied.
    const auto held = engine->classState<ImageDecodeWorker>().submit(
        [gate = open.get_future().share()](std::string&) {
            gate.wait();
            return std::optional<DecodedImage>();
        });

    load("CrossPromoPanel");
    for (int i = 0; i < 5; ++i) frame();
    // Every frame came back although the icon cannot have been decoded yet.
    EXPECT_FALSE(selfPanel().PromoImage->sprite);
    // The action is added only once the icon is decoded, so the button is empty as well.
    EXPECT_TRUE(selfPanel().PlayBtn->onClick.empty());

    // The scene goes while its icon waits; the next one's panel is shown once the thread is free.
    load("CrossPromoPanel");
    // Lets the new panel begin while the thread is still held, so the old scene's icon and its own
    // are both outstanding when the gate opens.
    frame();
    open.set_value();
    settle();
    ASSERT_TRUE(selfPanel().PromoImage->sprite);
    EXPECT_EQ(pressOpens(selfPanel()), std::vector<std::string>{"com.a"});
    EXPECT_TRUE(held->done());
}

// Left as it is, the & in the id would start a second query parameter in the store address. It
// becomes %26 and the = becomes %3D, so the whole id stays one value.
TEST_F(CrossPromotionHandlerTest, StoreIdIsPercentEncodedInThePageOpened) {
    server.route("/self.json", 200, descriptor(1, {"com.x&referrer=evil"}));
    serveIcons({"com.x&referrer=evil"});

    load("CrossPromoPanel");
    settle();

    EXPECT_EQ(pressOpens(selfPanel()), std::vector<std::string>{"com.x%26referrer%3Devil"});
}

// One engine serves all three loads. The request count goes 1, 1, 2: the first load fetches, the
// second has both flag and cache, the third has lost its settings file.
TEST_F(CrossPromotionHandlerTest, ClassFetchesOncePerRunUnlessItsCacheIsGone) {
    server.route("/self.json", 200, descriptor(1, {"com.a"}));
    serveIcons({"com.a"});
    load("CrossPromoPanel");
    settle();
    ASSERT_EQ(server.requestCount("/self.json"), 1);

    // A cache and the class flag: wired from the cache, no fetch.
    load("CrossPromoTwoPanels");
    settle();
    EXPECT_EQ(server.requestCount("/self.json"), 1);
    for (const char* path : {"Canvas/Left", "Canvas/Right"})
        EXPECT_EQ(pressOpens(selfPanel(path)), std::vector<std::string>{"com.a"}) << path;

    // Without a settings file a panel fetches whatever the flag says.
    fs::remove(dataDir.path() / "Tesvora_SelfCrossPromo.json");
    load("CrossPromoPanel");
    settle();
    EXPECT_EQ(server.requestCount("/self.json"), 2);
    EXPECT_EQ(pressOpens(selfPanel()), std::vector<std::string>{"com.a"});
}

// With a cache present, the first panel's fetch marks the class and the second panel leaves it at
// that, unlike the case below where both start without a file.
TEST_F(CrossPromotionHandlerTest, TwoPanelsOfOneClassStartingWithACacheFetchOnce) {
    cacheSelf(descriptor(1, {"com.a"}), 1);
    server.route("/self.json", 200, descriptor(1, {"com.a"}));

    load("CrossPromoTwoPanels");
    settle();

    EXPECT_EQ(server.requestCount("/self.json"), 1);
}

TEST_F(CrossPromotionHandlerTest, TwoPanelsStartingWithoutACacheAreBothWired) {
    server.route("/self.json", 200, descriptor(1, {"com.a"}));
    serveIcons({"com.a"});

    load("CrossPromoTwoPanels");
    settle();

    // Both fetch; the one that finishes second finds the other's cache and is wired from it.
    EXPECT_EQ(server.requestCount("/self.json"), 2);
    for (const char* path : {"Canvas/Left", "Canvas/Right"}) {
        EXPECT_TRUE(selfPanel(path).PromoImage->sprite) << path;
        EXPECT_EQ(pressOpens(selfPanel(path)), std::vector<std::string>{"com.a"}) << path;
    }
    EXPECT_EQ(log.errorCount(), 0u) << log.recordText();
}

// The cached descriptor is readable but its icon is an HTML page. That app never gets an action,
// so a press opens com.b alone and not com.a before it.
TEST_F(CrossPromotionHandlerTest, IconThatWillNotLoadStillLetsANewerDescriptorIn) {
    cacheSelf(descriptor(1, {"com.a"}), 0);
    write(selfIcon(0), "<html>not a picture</html>");
    server.route("/self.json", 200, descriptor(2, {"com.b"}));
    serveIcons({"com.b"});

    load("CrossPromoPanel");
    settle();

    EXPECT_EQ(server.requestCount("/self.json"), 1);
    EXPECT_EQ(selfPanel().id, "com.b");
    EXPECT_EQ(pressOpens(selfPanel()), std::vector<std::string>{"com.b"});
}

TEST_F(CrossPromotionHandlerTest, ResultDialogOpensTheFullscreenPanelAndItClosesAfterTheAnimation) {
    server.route("/self.json", 200, descriptor(1, {"com.a"}));
    server.route("/fullscreen.json", 200, descriptor(1, {"com.b"}));
    serveIcons({"com.a", "com.b"});
    load("CrossPromoResult");
    // Both panels fetch and decode here, the fullscreen one while its window is closed. That is
    // why its sprite can be checked right after the click, without another frame.
    settle();
    auto& fullscreen = *engine->find("Canvas/FullscreenCrossPromo")
                            ->getComponent<FullscreenCrossPromotionHandler>();
    ASSERT_FALSE(fullscreen.PromoWindow->activeSelf());

    engine->find("Canvas/ResultDialog/MoreGames")->getComponent<Button>()->click();
    ASSERT_TRUE(fullscreen.PromoWindow->activeSelf());
    EXPECT_TRUE(fullscreen.PromoImage->sprite);
    EXPECT_EQ(pressOpens(fullscreen), std::vector<std::string>{"com.b"});

    engine->find("Canvas/FullscreenCrossPromo/PromoWindow/CloseBtn")
        ->getComponent<Button>()
        ->click();
    // Only the engine is stepped, as the animation needs game time and no downloads. After 30
    // steps 0.5 s have passed and the window is still open; after 34 it is about 0.567 s and the
    // window is closed.
    for (int i = 0; i < 30; ++i) engine->step(1.0 / 60);  // 0.5 s
    EXPECT_TRUE(fullscreen.PromoWindow->activeSelf());
    for (int i = 0; i < 4; ++i) engine->step(1.0 / 60);  // past 0.55 s
    EXPECT_FALSE(fullscreen.PromoWindow->activeSelf());

    // The in-screen panel of the dialog shows its own descriptor; the panels share no file.
    EXPECT_EQ(pressOpens(*engine->find("Canvas/ResultDialog/SelfCrossPromo")
                              ->getComponent<SelfCrossPromotionHandler>()),
              std::vector<std::string>{"com.a"});
    for (const char* file : {"Tesvora_SelfCrossPromo.json", "SelfCrossPromo_0.png",
                             "FullscreenCrossPromo.json", "FullscreenCrossPromotion0.png"})
        EXPECT_TRUE(fs::exists(dataDir.path() / file)) << file;
}

}  // namespace
}  // namespace wl
