/*
 * Turns a slot counter, and for two of the three operations the remote ads amount, into an ordered
 * list of ad requests plus the counter to store for the next call. Each operation keeps its
 * rotation as a literal table and lets one helper choose the row and the following slot. Nothing
 * is remembered here: the caller has to save the returned counter and pass it back, or the
 * rotation stays on the same slot.
 */
#include "game/ads/AdChains.h"

#include <cstddef>

namespace wl {

namespace {

using R = AdRequest;

// Rows of one rotation: the chain of each slot; after the last slot the rotation restarts.
using Rotation = std::vector<std::vector<AdRequest>>;

// The counter is the row index, and the next one wraps to 0 after the last row: with three rows,
// counter 1 gives row 1 and next 2, while counter 2 gives row 2 and next 0. A counter outside the
// table gives an empty chain and outOfRange, which must itself be a valid row for the rotation to
// recover.
AdChain rotate(const Rotation& rows, int32_t counter, int32_t outOfRange) {
    if (counter < 0 || counter >= static_cast<int32_t>(rows.size())) return {{}, outOfRange};
    const int32_t next = counter + 1 == static_cast<int32_t>(rows.size()) ? 0 : counter + 1;
    return {rows[static_cast<std::size_t>(counter)], next};
}

}  // namespace

AdChain interstitialChain(int adsAmount, int32_t counter) {
    switch (adsAmount) {
        // With one network there is nothing to rotate, so the counter is handed back as it came
        // and a later, larger amount resumes from it.
        case 1:
            return {{R::AdmobInterstitial}, counter};
        case 2:
            return rotate({{R::AdmobInterstitial, R::ApplovinInterstitial},
                           {R::ApplovinInterstitial, R::AdmobInterstitial}},
                          counter, 0);
        case 3:
            return rotate(
                {{R::AdmobInterstitial, R::ApplovinInterstitial, R::IronSourceInterstitial},
                 {R::ApplovinInterstitial, R::IronSourceInterstitial, R::AdmobInterstitial},
                 {R::IronSourceInterstitial, R::AdmobInterstitial, R::ApplovinInterstitial}},
                counter, 0);
        case 4:
            return rotate({{R::AdmobInterstitial, R::ApplovinInterstitial,
                            R::IronSourceInterstitial, R::VendorVideo},
                           {R::ApplovinInterstitial, R::IronSourceInterstitial,
                            R::AdmobInterstitial, R::VendorVideo},
                           {R::IronSourceRewarded, R::AdmobInterstitial, R::ApplovinInterstitial,
                            R::VendorVideo},
                           {R::VendorVideo, R::IronSourceInterstitial, R::AdmobInterstitial,
                            R::ApplovinInterstitial}},
                          counter, 0);
        default:
            return {{}, counter};
    }
}

AdChain filteredRewardedChain(int adsAmount, int32_t counter) {
    switch (adsAmount) {
        case 1:
            return {{R::AdmobRewarded}, counter};
        case 2:
            // A slot this amount does not use moves the rotation to its second slot.
            return rotate(
                {{R::AdmobRewarded, R::ApplovinRewarded}, {R::ApplovinRewarded, R::AdmobRewarded}},
                counter, 1);
        // Counter 3 can be left over from amount 4. It has no row here, so that call asks nothing
        // and the next one starts at row 0.
        case 3:
            return rotate({{R::AdmobRewarded, R::ApplovinRewarded, R::IronSourceRewarded},
                           {R::ApplovinRewarded, R::IronSourceRewarded, R::AdmobRewarded},
                           {R::IronSourceRewarded, R::AdmobRewarded, R::ApplovinRewarded}},
                          counter, 0);
        case 4:
            return rotate(
                {{R::AdmobRewarded, R::ApplovinRewarded, R::IronSourceRewarded, R::VendorRewarded},
                 {R::ApplovinRewarded, R::IronSourceRewarded, R::VendorRewarded, R::AdmobRewarded},
                 {R::IronSourceRewarded, R::VendorRewarded, R::AdmobRewarded, R::ApplovinRewarded},
                 {R::VendorRewarded, R::ApplovinRewarded, R::AdmobRewarded, R::IronSourceRewarded}},
                counter, 0);
        default:
            return {{}, counter};
    }
}

// Counter 3 puts the vendor network first and returns 0 as the next slot.
AdChain rewardedOnlyChain(int32_t counter) {
    return rotate(
        {{R::AdmobRewarded, R::ApplovinRewarded, R::IronSourceRewarded, R::VendorRewarded},
         {R::ApplovinRewarded, R::IronSourceRewarded, R::AdmobRewarded, R::VendorRewarded},
         {R::IronSourceRewarded, R::AdmobRewarded, R::ApplovinRewarded, R::VendorRewarded},
         {R::VendorRewarded, R::IronSourceRewarded, R::ApplovinRewarded, R::AdmobRewarded}},
        counter, 0);
}

}  // namespace wl
