/*
 * Shows the vendor network's videos by zone name and handles their results. `start` initialises
 * the network and keeps both ad kinds loaded, while a routine merely logs how long that took.
 * `_ShowAd` checks readiness, clears old callbacks and hands over to `ShowAd`, which records what
 * is on show. The Ended event then leads through `onAdEvent` to `handleResult`, which settles the
 * reward and runs the callbacks. `onShow_` and `shownKind_` link a request to its result.
 */
#include "game/ads/VendorAdsManager.h"

#include <cstdio>
#include <exception>

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdIds.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace wl {

namespace {

constexpr double kInitialisationPoll = 0.1;

// Calling an empty `std::function` throws, and the callbacks are null unless someone has set them.
void run(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

void VendorAdsManager::describe(Registry& registry) {
    registry.add<VendorAdsManager>("VendorAdsManager")
        .WL_FIELD(enableTestMode)
        .WL_FIELD(isNative)
        .op("ShowAd", &VendorAdsManager::ShowAd);
}

VendorAdsManager* VendorAdsManager::instance(const Engine& engine) {
    return engine.instance<VendorAdsManager>();
}

void VendorAdsManager::awake() {
    if (instance(engine())) {
        engine().destroyLater(gameObject());
        return;
    }
    isInstance_ = true;
    engine().registerInstance(this);
}

void VendorAdsManager::start() {
    if (!isInstance_) return;
    engine().log().info("VendorAdsManager: checking the vendor network before initialising");
    SimulatedAdNetwork* vendor = attach("vendor");
    const AdIds* ids = AdIds::instance(engine());
    const std::string gameId = ids ? ids->VendorAdId : std::string();
    // A missing network and one already initialised both stop here, before a second `initialise`
    // call could be made; the message tells them apart.
    if (!vendor || vendor->initialised()) {
        engine().log().error(vendor ? "VendorAdsManager: the vendor network is already initialised"
                                    : "VendorAdsManager: the vendor network is not supported here");
        return;
    }
    if (gameId.empty()) {
        engine().log().error(
            "The game ID value is not set. A valid game ID is required to initialize vendor "
            "network.");
        return;
    }
    vendor->initialise(gameId);
    vendor->keepLoaded(AdKind::Interstitial);
    vendor->keepLoaded(AdKind::Rewarded);
    startRoutine(waitForInitialisation(), "waitForInitialisation");
}

// Waits in real time, so a paused game clock doesn't hold it up. Nothing depends on its end: show
// requests check readiness themselves. The time logged is only as fine as the 0.1 second poll.
Routine VendorAdsManager::waitForInitialisation() {
    const double begun = engine().time().realTime;
    while (!network() || !network()->initialised()) co_await WaitRealSeconds{kInitialisationPoll};
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", engine().time().realTime - begun);
    engine().log().info(std::string("VendorAdsManager: initialised in ") + seconds + " seconds");
}

// Any zone other than `kRewardedZone`, the empty one included, counts as an interstitial.
AdKind VendorAdsManager::kindOf(std::string_view zone) {
    return zone == kRewardedZone ? AdKind::Rewarded : AdKind::Interstitial;
}

bool VendorAdsManager::_ShowAd(std::string zoneID) {
    try {
        isNative = zoneID == kVideoZone;
        SimulatedAdNetwork* vendor = network();
        if (!vendor) return false;
        if (!vendor->ready(kindOf(zoneID))) {
            vendor->show(kindOf(zoneID));  // refused: noted as asked
            return false;
        }
        // Callbacks left from an earlier ad would otherwise run on the result of this one.
        _handleFinished = _handleSkipped = _handleFailed = _onContinue = nullptr;
        ShowAd(zoneID);
        return onShow_;
    } catch (const std::exception& e) {
        engine().log().error(e.what());
        return false;
    }
}

// Also registered as an operation of its own, so it can't rely on the check in `_ShowAd` and tests
// readiness again. An empty zone is called "default" in the message only.
void VendorAdsManager::ShowAd(std::string zoneID) {
    SimulatedAdNetwork* vendor = network();
    const std::string shownZone = zoneID.empty() ? "default" : zoneID;
    if (!vendor || !vendor->ready(kindOf(zoneID))) {
        engine().log().error("Unable to show ad. The ad placement zone " + shownZone +
                             " is not ready.");
        return;
    }
    engine().log().info("Showing ad now...");
    onShow_ = vendor->show(kindOf(zoneID));
    // Kept for `handleResult`, which receives just the outcome and needs the kind to decide
    // whether to pay.
    shownKind_ = kindOf(zoneID);
    if (onShow_ && shownKind_ == AdKind::Rewarded) armReward();
}

void VendorAdsManager::onAdEvent(const AdEvent& event) {
    if (event.type != AdEvent::Type::Ended || event.kind == AdKind::Banner) return;
    if (!onShow_) {
        engine().log().info("VendorAdsManager: a result for no ad of ours on show; ignored");
        return;
    }
    // Cleared before the result is handled, so a second Ended event for the same ad is ignored.
    onShow_ = false;
    handleResult(event.outcome);
}

void VendorAdsManager::handleResult(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Finished:
            engine().log().info("The ad was successfully shown.");
            run(_handleFinished);
            // Only a finished rewarded video pays; a finished interstitial drops any claim
            // instead.
            if (shownKind_ != AdKind::Rewarded) {
                isNative = false;
                disarmReward();
            } else {
                payReward("VendorAdsManager");
            }
            break;
        case AdOutcome::Skipped:
            engine().log().error("The ad was skipped before reaching the end.");
            // The claim is dropped before the callback runs, so code called from there finds no
            // reward still armed.
            disarmReward();
            run(_handleSkipped);
            break;
        case AdOutcome::Failed:
            engine().log().error("The ad failed to be shown.");
            disarmReward();
            run(_handleFailed);
            break;
    }
    // Runs after each of the three outcomes, following the callback for that outcome.
    run(_onContinue);
}

WL_REGISTER_CLASS(VendorAdsManager);

}  // namespace wl
