#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/registry/ClassBuilder.h"
#include "engine/schedule/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/crosspromo/CrossPromoDescriptor.h"
#include "game/crosspromo/CrossPromoUtils.h"
#include "platform/http/HttpRequestOptions.h"

namespace wl {

class HttpRequest;

// What both cross-promotion panels do: keep the descriptor and its icons cached in the data dir,
// fetch a newer descriptor once a run, show the icon of an app picked at random and open that
// app's store page when the play button is pressed. A panel class supplies its cache file names,
// its descriptor address setting and its class-wide "update checked" flag.
class CrossPromotionHandler : public Component {
public:
    // Release settings the panels read.
    static constexpr const char* kDataDirSetting = "app.data_dir";
    static constexpr const char* kOwnAppIdSetting = "app.id";
    static constexpr const char* kStorePrefixSetting = "store.app_page_prefix";
    static constexpr const char* kLogSetting = "crosspromo.log";
    static constexpr const char* kMaxDescriptorBytesSetting = "crosspromo.max_descriptor_bytes";
    static constexpr const char* kMaxIconBytesSetting = "crosspromo.max_icon_bytes";
    static constexpr const char* kMaxIconPixelsSetting = "crosspromo.max_icon_pixels";
    static constexpr std::size_t kDefaultMaxDescriptorBytes = 1024 * 1024;
    static constexpr std::size_t kDefaultMaxIconBytes = 2 * 1024 * 1024;

    std::string configFileUrl;  // from the panel's address setting unless the scene sets one
    bool logOn = false;         // follows crosspromo.log when that is set
    Image* PromoImage = nullptr;
    Button* PlayBtn = nullptr;
    int randomNumberofApps = 0;
    std::string id;
    std::optional<CrossPromoDescriptor> _currentDesc;

    void awake() override;
    void start() override;

    std::optional<CrossPromoDescriptor> parseResponse(std::string_view json);
    AppItem parseItem(const nlohmann::json& node);
    void loadConfig();
    void checkForUpdates();

    Routine DownloadJsonDescriptor();
    Routine updateMoreAppsPage(std::string responseJson);
    // SUCCEEDED ends true once the icon of INDEX is downloaded and cached.
    Routine downloadImage(int index, bool& succeeded);
    Routine updateUI(bool forceReplace);

    // A click action that opens the store page of ID.
    ClickBinding getBtnAction(std::string id);
    // What that action runs.
    void OpenStorePage(std::string id);

    CrossPromoUtils& utils();
    // The flag of the panel's class: true once that class started a descriptor fetch in this
    // run. Kept by the engine, so a new engine is a new run.
    virtual bool& updatesChecked() = 0;

protected:
    // What one panel class keeps for a run, once per engine.
    template <class Panel>
    struct ClassWide {
        bool _updatesChecked = false;
    };

    template <class C>
    static void describePanel(ClassBuilder<C>& builder);

    static FieldInfo classFlagField();

    virtual std::unique_ptr<CrossPromoUtils> makeUtils(std::filesystem::path dataDir) const = 0;
    virtual const char* descriptorUrlSetting() const = 0;

private:
    struct Download;

    Routine fetch(std::string url, HttpRequestOptions options, Download& result);
    HttpRequestOptions requestOptions(const char* capSetting, std::size_t defaultCap) const;
    std::size_t maxDescriptorBytes() const;
    bool replaceCache(std::string_view responseJson);
    void deleteIcons(int from, int to);
    // Shows the app at INDEX and adds its store page to the play button.
    Routine showApp(int index);
    // ICON ends as the sprite of the cached icon of INDEX, or null when there is none.
    Routine loadIcon(int index, SpritePtr& icon);
    std::size_t maxIconPixels() const;
    void info(const std::string& line);
    void error(const std::string& line);

    std::unique_ptr<CrossPromoUtils> utils_;
    bool hidBecauseOwnApp_ = false;
};

template <class C>
void CrossPromotionHandler::describePanel(ClassBuilder<C>& builder) {
    // Members of this base: the field type is named so that it converts to a member of C.
    builder.WL_FIELD(configFileUrl)
        .WL_FIELD(logOn)
        .WL_FIELD(PromoImage)
        .WL_FIELD(PlayBtn)
        .WL_FIELD(randomNumberofApps)
        .WL_FIELD(id)
        .customField(classFlagField())
        .op("checkForUpdates", &C::checkForUpdates)
        .op("loadConfig", &C::loadConfig)
        .template op<std::string>("OpenStorePage", &C::OpenStorePage)
        .routine("DownloadJsonDescriptor", &C::DownloadJsonDescriptor);
}

}  // namespace wl
