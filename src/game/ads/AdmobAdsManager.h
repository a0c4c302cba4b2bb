#pragma once

#include "game/ads/AdNetworkAdapter.h"
#include "platform/ads/AdKind.h"

namespace wl {

class Engine;
class Registry;

// `AdmobAdsManager`: the AdMob adapter. When created it initialises AdMob with the app id, creates
// the banner at the bottom (loaded and hidden until a placement shows it) and starts loading a
// rewarded video and an interstitial; a show request shows a loaded ad and loads the next, or
// starts a load and answers false. Every SDK event is a log line; the rewarded one pays.
class AdmobAdsManager : public AdNetworkAdapter {
public:
    static void describe(Registry& registry);
    static AdmobAdsManager* instance(const Engine& engine);

    void awake() override;

    bool _ShowInterstitial();
    bool _ShowRewardBasedVideo();

    void ShowBanner_Top() { showBannerAt(BannerSpot::Top); }
    void ShowBanner_TopLeft() { showBannerAt(BannerSpot::TopLeft); }
    void ShowBanner_TopRight() { showBannerAt(BannerSpot::TopRight); }
    void ShowBanner_Bottom() { showBannerAt(BannerSpot::Bottom); }
    void ShowBanner_BottomLeft() { showBannerAt(BannerSpot::BottomLeft); }
    void ShowBanner_BottomRight() { showBannerAt(BannerSpot::BottomRight); }
    void ShowBanner_Center() { showBannerAt(BannerSpot::Center); }
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

protected:
    void onAdEvent(const AdEvent& event) override;

private:
    void prepare();
    bool showLoaded(AdKind kind);
    void showBannerAt(BannerSpot spot);
};

}  // namespace wl
