#pragma once

#include "engine/object/Component.h"
#include "platform/ads/AdKind.h"

namespace wl {

class Registry;
class RectTransform;
class SimulatedAdNetwork;
class Text;

// `AdOverlayView`, on a canvas that is drawn after every scene's UI: shows what the simulated
// networks put on the screen, each marked as a test ad. A full-screen interstitial whose close
// control appears after a few seconds; a rewarded video with a progress bar, a skip control,
// and a close control once it has played to its end; the AdMob and AppLovin banners at their
// positions. The panels block the game's buttons beneath while they are up.
class AdOverlayView : public Component {
public:
    GameObject* interstitial = nullptr;
    Text* interstitialNetwork = nullptr;
    GameObject* interstitialClose = nullptr;
    GameObject* rewarded = nullptr;
    Text* rewardedNetwork = nullptr;
    RectTransform* rewardedProgress = nullptr;
    GameObject* rewardedSkip = nullptr;
    GameObject* rewardedClose = nullptr;
    RectTransform* admobBanner = nullptr;
    RectTransform* applovinBanner = nullptr;

    static void describe(Registry& registry);

    void awake() override;
    void update() override;

    // The panels' controls.
    void CloseAd();
    void SkipAd();

private:
    void showFullScreen();
    void showBanner(RectTransform* view, const SimulatedAdNetwork* network);
};

}  // namespace wl
