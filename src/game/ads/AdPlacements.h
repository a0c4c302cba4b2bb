#pragma once

namespace wl {

// The screens' placements: each asks the ad placement controller for one interstitial or
// rewarded request (which network, if any, is its business).
enum class AdPlacement {
    MainMenu,         // MainMenu_Ads
    PauseMenu,        // PauseMenuAds
    PauseRestart,     // Pause_RestartAds
    PauseHome,        // Pause_HomeAds
    GameOverHome,     // GameOver_HomeAds
    GameOverNext,     // GameOver_NextAds
    GameOverRestart,  // GameOver_RestartAds
};

enum class BannerPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center };

// What game code asks of advertising. Requests are fire-and-forget: an implementation catches
// its own failures, and when no ad is ready the caller carries on unchanged. The app provides
// one to the engine; game code finds it with engine.service<AdPlacements>().
class AdPlacements {
public:
    virtual ~AdPlacements() = default;

    virtual void show(AdPlacement placement) = 0;
    virtual void showBanner(BannerPosition position) = 0;
    virtual void hideBanner() = 0;
    // FreeCash: marks a rewarded video as asked for by the game and shows one; when it
    // completes, the reward named by the profile's "RewardID" is paid.
    virtual void freeCash() = 0;
};

}  // namespace wl
