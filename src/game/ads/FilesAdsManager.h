#pragma once

#include "game/ads/AdNetworkAdapter.h"

namespace wl {

class Engine;
class Registry;

// `FilesAdsManager`: the ironSource adapter. At start it initialises ironSource with the app
// key for both ad units and loads an interstitial; ironSource keeps a rewarded video loaded by
// itself and reports its availability. A closed interstitial loads the next one.
class FilesAdsManager : public AdNetworkAdapter {
public:
    static void describe(Registry& registry);
    static FilesAdsManager* instance(const Engine& engine);

    void awake() override;
    void start() override;

    bool _showInterstitialAd();
    bool _showRewardedVideoAd();
    // The variants with their own fallbacks: the vendor network's video, a toast.
    void showInterstitialAd();
    void showRewardedVideoAd();

    bool isRewardedAvailable() const { return isRewardedAvailable_; }

protected:
    void onAdEvent(const AdEvent& event) override;

private:
    static constexpr const char* kPrefix = "FilesAdsManager --> ";
    void log(const std::string& text);
    void interstitialEvent(const AdEvent& event);
    void rewardedEvent(const AdEvent& event);

    bool isRewardedAvailable_ = false;
};

}  // namespace wl
