#pragma once

#include <cstdint>
#include <vector>

namespace wl {

// One show request to one network adapter.
enum class AdRequest {
    AdmobInterstitial,
    AdmobRewarded,
    ApplovinInterstitial,
    ApplovinRewarded,
    IronSourceInterstitial,
    IronSourceRewarded,
    VendorVideo,     // the vendor network's "video" zone (no reward)
    VendorRewarded,  // its "rewardedVideo" zone
};

// The networks a request asks, in order, and the rotation slot the next request of the same
// operation starts from.
struct AdChain {
    std::vector<AdRequest> requests;
    int32_t nextCounter;
};

// The rotations of the three request operations, by the remote "AdsAmount" and the slot the
// operation's counter holds. An "AdsAmount" outside 1-4 asks nothing and leaves the counter;
// a slot that the amount does not use asks nothing and restarts the rotation.
AdChain interstitialChain(int adsAmount, int32_t counter);
AdChain filteredRewardedChain(int adsAmount, int32_t counter);
// Ignores "AdsAmount": always all four networks.
AdChain rewardedOnlyChain(int32_t counter);

}  // namespace wl
