/*
 * Translates calls in AppLovin's style into calls on one simulated network, and that network's
 * events into text messages. The constructor installs the listener; the network calls it while
 * advancing, messageFor picks the text, and deliver sends it to the named scene object. Messages
 * therefore arrive on a later advance, not inside the call that caused them. The network must
 * outlive the bridge, whose destructor removes the listener.
 */
#include "platform/ads/AppLovinBridge.h"

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassInfo.h"
#include "engine/registry/Value.h"
#include "engine/runtime/Engine.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace wl {

namespace {

// What the test ads pay, as AppLovin's dashboard would set it.
constexpr std::string_view kRewardInfo = "REWARDAPPROVEDINFO|10|coins";

}  // namespace

AppLovinBridge::AppLovinBridge(Engine& engine, SimulatedAdNetwork& network)
    : engine_(engine), network_(network) {
    network_.setListener([this](const AdEvent& event) {
        const std::string message = messageFor(event);
        if (!message.empty()) deliver(message);
    });
}

AppLovinBridge::~AppLovinBridge() {
    // The listener holds this, so leaving it installed would let the next event call into a
    // destroyed bridge.
    network_.setListener({});
}

void AppLovinBridge::initializeSdk() {
    // The network acts on its first initialise only, so a key set after this call has no effect.
    network_.initialise(sdkKey_);
}

bool AppLovinBridge::hasPreloadedInterstitial() const {
    return network_.ready(AdKind::Interstitial);
}

void AppLovinBridge::preloadInterstitial() {
    network_.load(AdKind::Interstitial);
}

void AppLovinBridge::showInterstitial() {
    // The result is dropped, and a refused show raises no event. With nothing ready the receiver
    // hears nothing, so callers should ask hasPreloadedInterstitial first.
    network_.show(AdKind::Interstitial);
}

bool AppLovinBridge::isIncentInterstReady() const {
    return network_.ready(AdKind::Rewarded);
}

void AppLovinBridge::loadIncentInterstitial() {
    network_.load(AdKind::Rewarded);
}

void AppLovinBridge::showRewardedInterstitial() {
    network_.show(AdKind::Rewarded);
}

void AppLovinBridge::showAd(float x, float y) {
    BannerSpot spot = BannerSpot::Bottom;
    // y decides first: any y but kBottom gives Center whatever x is. At kBottom, x of kCenter
    // gives Bottom and any other x, such as 0, gives BottomLeft.
    if (y != kBottom) spot = BannerSpot::Center;
    if (x != kCenter && y == kBottom) spot = BannerSpot::BottomLeft;
    // Creation must come before setBannerVisible, which ignores a banner that does not exist.
    // Creating also requests the ad, while a later call only moves the banner.
    if (!network_.banner().exists) network_.createBanner(spot);
    network_.placeBanner(spot);
    network_.setBannerVisible(true);
}

std::string AppLovinBridge::messageFor(const AdEvent& event) {
    // From Opened onwards, not being an interstitial means rewarded, because the network refuses
    // to show a banner full-screen.
    const bool inter = event.kind == AdKind::Interstitial;
    using Type = AdEvent::Type;
    switch (event.type) {
        case Type::Loaded:
            return event.kind == AdKind::Banner ? "LOADEDBANNER"
                   : inter                      ? "LOADEDINTER"
                                                : "LOADEDREWARDED";
        case Type::LoadFailed:
            return event.kind == AdKind::Banner ? "LOADBANNERFAILED"
                   : inter                      ? "LOADINTERFAILED"
                                                : "LOADREWARDEDFAILED";
        case Type::Opened:
            return inter ? "DISPLAYEDINTER" : "DISPLAYEDREWARDED";
        // Started, Completed and Rewarded need no test of the kind, since the network raises them
        // for rewarded videos only.
        case Type::Started:
            return "VIDEOBEGAN";
        case Type::Completed:
            return "VIDEOSTOPPED";
        case Type::Rewarded:
            return std::string(kRewardInfo);
        case Type::Skipped:
            return "USERCLOSEDEARLY";
        case Type::ShowFailed:
            return inter ? "DISPLAYFAILEDINTER" : "DISPLAYFAILEDREWARDED";
        case Type::Closed:
            return inter ? "HIDDENINTER" : "HIDDENREWARDED";
        // The bridge has no text for the outcome, so the listener sends nothing for this event.
        case Type::Ended:
            return "";
    }
    return "";
}

void AppLovinBridge::deliver(const std::string& message) {
    // Events that arrive before a receiver is named are dropped, not kept for later.
    if (receiver_.empty()) return;
    // Receivers are gathered before any is called, so a handler that changes the scene does not do
    // so during the walk over its objects. Every active object with the name takes part, and each
    // of its components that has the operation gets the message.
    std::vector<Component*> receivers;
    engine_.forEachActiveObject([&](GameObject& object) {
        if (object.name() != receiver_) return;
        for (Component* component : object.components())
            if (component->classInfo() && component->classInfo()->operation(kReceiverOperation))
                receivers.push_back(component);
    });
    for (Component* component : receivers) {
        // Needs no null check, because only components with class info and this operation were
        // gathered.
        const OperationInfo* operation = component->classInfo()->operation(kReceiverOperation);
        engine_.guarded(component, kReceiverOperation,
                        [&] { operation->call(*component, Value(message)); });
    }
}

}  // namespace wl
