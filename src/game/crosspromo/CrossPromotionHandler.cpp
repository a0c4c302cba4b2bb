/*
 * Runs a cross-promotion panel: it fills the icon cache from a descriptor, shows one randomly
 * picked app and makes the button open that app's store page. With a cached descriptor the panel
 * is drawn first and the update check follows; without one the download comes first and leads to
 * the drawing. A downloaded descriptor becomes the current one only after its text has been
 * written to the cache. The routines wait on downloads and on the decoding worker across frames,
 * so they own or copy what they need afterwards.
 */
#include "game/crosspromo/CrossPromotionHandler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/crosspromo/CrossPromoAddresses.h"
#include "game/crosspromo/CrossPromoParser.h"
#include "platform/http/HttpClient.h"
#include "platform/image/ImageDecodeWorker.h"
#include "platform/url/UrlOpener.h"

namespace wl {

namespace {

constexpr const char* kPrefix = "SelfCrossPromo: ";

// Gives up on a download when the routine waiting for it goes away (its panel left the scene).
struct CancelOnExit {
    std::shared_ptr<HttpRequest> request;
    // Runs on a normal end too, when the request is already done.
    ~CancelOnExit() {
        if (request) request->cancel();
    }
};

std::chrono::milliseconds secondsSetting(const Settings& settings, const char* key,
                                         double fallback) {
    double seconds = settings.getDouble(key, fallback);
    // Written as a negation so that NaN, for which every comparison is false, also takes the
    // fallback.
    if (!(seconds > 0)) seconds = fallback;  // 0 would mean "no limit" to the transfer
    // Fractions of a second survive: 2.5 becomes 2500 ms.
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

}  // namespace

// The outcome of one fetch. An empty error means success, so ok() tells something only once fetch
// has ended; before that it is true while request is still null.
struct CrossPromotionHandler::Download {
    std::shared_ptr<HttpRequest> request;
    std::string error;
    bool ok() const { return error.empty(); }
};

void CrossPromotionHandler::awake() {
    const Settings& settings = engine().settings();
    // An address already set on the panel wins over the setting.
    if (configFileUrl.empty()) configFileUrl = settings.getString(descriptorUrlSetting());
    logOn = settings.getBool(kLogSetting, logOn);
}

void CrossPromotionHandler::start() {
    if (utils().ConfigFileExists()) {
        loadConfig();
        startRoutine(updateUI(false), "updateUI");
    } else {
        checkForUpdates();
    }
    info("data path: " + utils().GetSettingsFilePath().string());
}

// Describes the flag as a field whose reads and writes go through updatesChecked(), not through a
// data member. The casts require that the component handed in is a CrossPromotionHandler.
FieldInfo CrossPromotionHandler::classFlagField() {
    using Traits = detail::FieldTraits<bool>;
    FieldInfo field;
    field.name = "_updatesChecked";
    field.type = ValueType::Bool;
    field.get = [](Component& panel, size_t) {
        return Traits::toValue(static_cast<CrossPromotionHandler&>(panel).updatesChecked());
    };
    field.set = [](Component& panel, size_t, const Value& value) {
        static_cast<CrossPromotionHandler&>(panel).updatesChecked() = Traits::fromValue(value);
    };
    return field;
}

CrossPromoUtils& CrossPromotionHandler::utils() {
    // Created on first use and then kept, so a later change of the data directory setting has no
    // effect on this panel.
    if (!utils_) utils_ = makeUtils(engine().settings().getString(kDataDirSetting));
    return *utils_;
}

std::optional<CrossPromoDescriptor> CrossPromotionHandler::parseResponse(std::string_view json) {
    return CrossPromoParser::parseResponse(json, engine().log(), maxDescriptorBytes());
}

AppItem CrossPromotionHandler::parseItem(const nlohmann::json& node) {
    return CrossPromoParser::parseItem(node);
}

void CrossPromotionHandler::loadConfig() {
    const auto text = utils().readSettingsFile(maxDescriptorBytes());
    if (!text) {
        // Unreadable or oversized: the same outcome as text that is not a descriptor.
        error("Json parse error");
        _currentDesc.reset();
        return;
    }
    // Text that does not parse leaves the panel without a descriptor, just as an unreadable file
    // does.
    _currentDesc = parseResponse(*text);
}

void CrossPromotionHandler::checkForUpdates() {
    // Set before the download starts because updateUI tests it at its end. Otherwise the updateUI
    // run that follows a first download would start another download, and so on.
    updatesChecked() = true;
    startRoutine(DownloadJsonDescriptor(), "DownloadJsonDescriptor");
}

// Waits for one GET and reports through result, which the caller must keep alive until the routine
// ends. The address and options are taken by value, so they stay valid across the wait.
Routine CrossPromotionHandler::fetch(std::string url, HttpRequestOptions options,
                                     Download& result) {
    HttpClient* client = engine().service<HttpClient>();
    if (!client) {
        result.error = "no HTTP client";
        co_return;
    }
    result.request = client->get(std::move(url), options);
    CancelOnExit cancel{result.request};
    // A named wait: gcc 12 destroys a temporary holding a capturing lambda twice when it is the
    // operand of co_await.
    const HttpRequest* pending = result.request.get();
    // The raw pointer stays valid during the wait because cancel shares ownership of the request.
    WaitUntil finished{[pending] { return pending->done(); }};
    co_await std::move(finished);
    result.error = result.request->ok() ? "" : result.request->error();
    // A failure without a text still needs one, or ok() would take it for a success.
    if (result.error.empty() && !result.request->ok()) result.error = "request failed";
}

Routine CrossPromotionHandler::DownloadJsonDescriptor() {
    Download download;
    co_await fetch(configFileUrl,
                   requestOptions(kMaxDescriptorBytesSetting, kDefaultMaxDescriptorBytes),
                   download);
    if (!download.ok()) {
        error("WWW error: " + download.error);
        co_return;
    }
    info("Descriptor downloaded");
    co_await updateMoreAppsPage(download.request->text());
}

// Decides what a downloaded descriptor does to the cache. Text that does not parse changes
// nothing, a version that is not higher than the cached one is dropped, and a higher one replaces
// file, icons and display. When no readable copy is cached, the version is not compared at all.
Routine CrossPromotionHandler::updateMoreAppsPage(std::string responseJson) {
    std::optional<CrossPromoDescriptor> received = parseResponse(responseJson);
    if (!received) {
        error("Error parsing downloaded descriptor file");
        co_return;
    }
    if (utils().ConfigFileExists()) {
        // Another panel of this class may have cached a descriptor since this one started
        // without one: compare against that copy instead of treating it as absent.
        const bool adopted = !_currentDesc;
        if (adopted) loadConfig();
        if (_currentDesc) {
            if (received->Version <= _currentDesc->Version) {
                info("Downloaded version is not new.");
                // A panel that has only now adopted the cached copy has not drawn it yet; one that
                // started with it has.
                if (adopted) co_await updateUI(false);
                co_return;
            }
            const int oldCount = _currentDesc->AppsCount;
            // The file goes first: if it cannot be written, the old descriptor and its icons stay
            // in use together.
            if (!replaceCache(responseJson)) co_return;
            // Removes the icons of positions the new list no longer has. Going from 5 apps to 3
            // deletes icons 3 and 4; a list that grew deletes none.
            deleteIcons(received->AppsCount, oldCount);
            _currentDesc = std::move(received);
            // Icon files are named by position alone, so an existing file may show the app that
            // held that position before. Every icon is therefore fetched again.
            co_await updateUI(true);
            co_return;
        }
        // The cached copy cannot be read: the download replaces it like a first one.
    }
    info("First time file load");
    if (!replaceCache(responseJson)) co_return;
    _currentDesc = std::move(received);
    co_await updateUI(false);
}

Routine CrossPromotionHandler::downloadImage(int index, bool& succeeded) {
    // Cleared first, so each early exit below counts as a failure for the caller.
    succeeded = false;
    if (!_currentDesc || index < 0 || index >= int(_currentDesc->Items.size())) co_return;
    const std::string url = _currentDesc->Items[size_t(index)].IconUrl;
    if (!CrossPromoAddresses::isWebAddress(url)) {
        // Not echoed: the address may hold anything, line breaks included.
        error("WWW error: the icon address of app " + std::to_string(index) +
              " is not an http or https address");
        co_return;
    }
    Download download;
    co_await fetch(url, requestOptions(kMaxIconBytesSetting, kDefaultMaxIconBytes), download);
    if (!download.ok()) {
        error("WWW error: " + download.error);
        co_return;
    }
    try {
        // The body is stored without being decoded; one that is not a picture is noticed only when
        // loadIcon reads it.
        utils().writeImage(index, download.request->body());
    } catch (const std::exception& e) {
        error(e.what());
        co_return;
    }
    succeeded = true;
}

// Fetches icons one after another, then shows a random app. Without forceReplace only missing
// icons are fetched, and an update check follows if none was made yet.
Routine CrossPromotionHandler::updateUI(bool forceReplace) {
    if (!_currentDesc) {
        error("desciptor is NULL");
        co_return;
    }
    const int count = _currentDesc->AppsCount;
    for (int i = 0; i < count; ++i) {
        if (!forceReplace && utils().imageExists(i)) continue;
        bool loaded = false;
        co_await downloadImage(i, loaded);
        // One failed icon does not stop the loop, and its app can still be picked below.
        if (!loaded) error("Failded to load image");
    }
    // An empty list leaves no position to pick.
    if (_currentDesc->Items.empty()) co_return;
    co_await showApp(engine().random().range(0, int(_currentDesc->Items.size())));
    // Also after an icon that would not load: a broken icon must not keep a fixed descriptor
    // from ever being fetched.
    if (!forceReplace && !updatesChecked()) checkForUpdates();
}

Routine CrossPromotionHandler::showApp(int index) {
    randomNumberofApps = index;
    id = _currentDesc->Items[size_t(index)].Id;
    // The button must get the app picked here, even if the id member changes while the icon is
    // loading.
    const std::string chosen = id;
    const std::string ownId = engine().settings().getString(kOwnAppIdSetting);
    // The running app does not advertise itself: its picture is hidden and no icon is loaded.
    if (!ownId.empty() && chosen == ownId) {
        if (PromoImage) PromoImage->gameObject().setActive(false);
        hidBecauseOwnApp_ = PromoImage != nullptr;
    } else {
        SpritePtr icon;
        co_await loadIcon(index, icon);
        // Without an icon the picture stays as it was and the button gets no new action.
        if (!icon) co_return;
        if (PromoImage) {
            PromoImage->sprite = std::move(icon);
            // The scene's own look of the empty slot is a tint; an icon shows as it is.
            PromoImage->color = Color{1, 1, 1, 1};
            // Shown again only when this panel hid it for an earlier pick of the running app:
            // otherwise a newer descriptor's pick would stay invisible behind a working button.
            if (hidBecauseOwnApp_) PromoImage->gameObject().setActive(true);
        }
        hidBecauseOwnApp_ = false;
    }
    // Actions of earlier picks stay: one press opens every page picked so far, in order.
    if (PlayBtn) PlayBtn->onClick.push_back(getBtnAction(chosen));
}

Routine CrossPromotionHandler::loadIcon(int index, SpritePtr& icon) {
    const std::filesystem::path path = utils().GetImagePath(index);
    const std::size_t maxPixels = maxIconPixels();
    // Read and decoded on the worker; the sprite is made here, in a later frame.
    const std::shared_ptr<ImageDecodeWorker::Job> job =
        engine().classState<ImageDecodeWorker>().submit([path, maxPixels](std::string& refusal) {
            // Works on captured copies of the path and limit, so the job does not depend on this
            // routine's frame.
            return CrossPromoUtils::LoadPNG(path, maxPixels, &refusal);
        });
    const ImageDecodeWorker::Job* pending = job.get();
    WaitUntil decoded{[pending] { return pending->done(); }};
    co_await std::move(decoded);
    // A missing file gives neither an image nor an error text, so icon stays null without a log
    // line here.
    if (job->image())
        icon = CrossPromoUtils::SpriteFromTex2d(*job->image(), path.filename().string());
    else if (!job->error().empty())
        error("cannot show " + path.string() + ": " + job->error());
}

ClickBinding CrossPromotionHandler::getBtnAction(std::string appId) {
    // The operation is looked up by name, so this string must match the name it is registered
    // under.
    return {this, &classInfo()->requireOperation("OpenStorePage"), Value(std::move(appId))};
}

void CrossPromotionHandler::OpenStorePage(std::string appId) {
    UrlOpener* opener = engine().service<UrlOpener>();
    if (!opener) {
        error("no URL opener to show the store page");
        return;
    }
    const std::string prefix = engine().settings().getString(kStorePrefixSetting);
    // Only the id is percent-encoded; the prefix from the settings goes in unchanged.
    opener->open(CrossPromoAddresses::storePage(prefix, appId));
}

HttpRequestOptions CrossPromotionHandler::requestOptions(const char* capSetting,
                                                         std::size_t defaultCap) const {
    const Settings& settings = engine().settings();
    HttpRequestOptions options;
    options.connectTimeout = secondsSetting(settings, "http.connect_timeout", 10);
    options.totalTimeout = secondsSetting(settings, "http.total_timeout", 30);
    const long long cap = settings.getInt(capSetting, static_cast<long long>(defaultCap));
    // Zero or a negative setting falls back to the default cap, so it cannot switch the limit off.
    options.maxBodyBytes = cap > 0 ? std::size_t(cap) : defaultCap;
    return options;
}

std::size_t CrossPromotionHandler::maxIconPixels() const {
    const long long limit = engine().settings().getInt(
        kMaxIconPixelsSetting, static_cast<long long>(ImageDecoder::kDefaultMaxPixels));
    return limit > 0 ? std::size_t(limit) : ImageDecoder::kDefaultMaxPixels;
}

std::size_t CrossPromotionHandler::maxDescriptorBytes() const {
    // Uses the same cap as the download, so a descriptor within the limit when fetched is not too
    // big when read back from the cache.
    return requestOptions(kMaxDescriptorBytesSetting, kDefaultMaxDescriptorBytes).maxBodyBytes;
}

// Turns a failed write into a logged error and false, which callers take as the sign to keep what
// they have.
bool CrossPromotionHandler::replaceCache(std::string_view responseJson) {
    try {
        utils().writeSettingsFile(responseJson);
        return true;
    } catch (const std::exception& e) {
        error(e.what());
        return false;
    }
}

void CrossPromotionHandler::deleteIcons(int from, int to) {
    for (int i = from; i < to; ++i) {
        // Caught for each icon, so one that cannot be deleted does not keep the later ones in
        // place.
        try {
            utils().deleteImage(i);
        } catch (const std::exception& e) {
            error(e.what());
        }
    }
}

void CrossPromotionHandler::info(const std::string& line) {
    // Only information lines depend on logOn; errors are written regardless.
    if (logOn) engine().log().info(kPrefix + line);
}

void CrossPromotionHandler::error(const std::string& line) {
    engine().log().error(kPrefix + line);
}

}  // namespace wl
