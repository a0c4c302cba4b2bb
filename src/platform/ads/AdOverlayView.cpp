/*
 * Draws the ad stage and the two banners by polling them every frame; it keeps no ad state of its
 * own. Each update reads the AdNetworks service, shows the panel that matches the ad on show, and
 * places the banners that are drawn. The panels' controls go the other way, ending the ad on the
 * stage, and the panel then disappears at the next update. Without the service everything is
 * hidden and the controls do nothing.
 */
#include "platform/ads/AdOverlayView.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdNetworks.h"

namespace wl {

namespace {

// Accepts null, so a view may leave parts unassigned, and writes only on a change because update
// calls it every frame.
void setActive(GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->setActive(active);
}

void setText(Text* text, const std::string& value) {
    if (text && text->text != value) text->text = value;
}

// Anchor and pivot of a banner at SPOT, kept a little off the screen's edge.
void place(RectTransform& rect, BannerSpot spot) {
    // Both axes start in the middle, so Top changes only y and Center changes nothing.
    float x = 0.5f, y = 0.5f;
    switch (spot) {
        case BannerSpot::Top:
            y = 1;
            break;
        case BannerSpot::TopLeft:
            x = 0, y = 1;
            break;
        case BannerSpot::TopRight:
            x = 1, y = 1;
            break;
        case BannerSpot::Bottom:
            y = 0;
            break;
        case BannerSpot::BottomLeft:
            x = 0, y = 0;
            break;
        case BannerSpot::BottomRight:
            x = 1, y = 0;
            break;
        case BannerSpot::Center:
            break;
    }
    // Sharing one value between anchor and pivot puts the banner's own corner or edge on the
    // matching one of its parent: TopLeft gives {0, 1}, top-left corner on top-left corner.
    rect.anchorMin = rect.anchorMax = rect.pivot = {x, y};
    rect.anchoredPosition = {0, 0};
}

// Any name other than the three tested gets the last title, so a network added later needs its own
// line here.
std::string networkTitle(const SimulatedAdNetwork& network) {
    const std::string& name = network.name();
    if (name == "admob") return "AdMob";
    if (name == "applovin") return "AppLovin";
    if (name == "ironsource") return "ironSource";
    return "Vendor network";
}

}  // namespace

void AdOverlayView::describe(Registry& registry) {
    registry.add<AdOverlayView>("AdOverlayView")
        .WL_FIELD(interstitial)
        .WL_FIELD(interstitialNetwork)
        .WL_FIELD(interstitialClose)
        .WL_FIELD(rewarded)
        .WL_FIELD(rewardedNetwork)
        .WL_FIELD(rewardedProgress)
        .WL_FIELD(rewardedSkip)
        .WL_FIELD(rewardedClose)
        .WL_FIELD(admobBanner)
        .WL_FIELD(applovinBanner)
        .op("CloseAd", &AdOverlayView::CloseAd)
        .op("SkipAd", &AdOverlayView::SkipAd);
}

// Hides panels and banners that were left active in the scene, until the first update has read the
// real state.
void AdOverlayView::awake() {
    setActive(interstitial, false);
    setActive(rewarded, false);
    if (admobBanner) setActive(&admobBanner->gameObject(), false);
    if (applovinBanner) setActive(&applovinBanner->gameObject(), false);
}

void AdOverlayView::update() {
    showFullScreen();
    auto* networks = engine().service<AdNetworks>();
    showBanner(admobBanner, networks ? networks->network("admob") : nullptr);
    showBanner(applovinBanner, networks ? networks->network("applovin") : nullptr);
}

void AdOverlayView::showFullScreen() {
    const auto* networks = engine().service<AdNetworks>();
    const AdStage* stage = networks ? &networks->stage() : nullptr;
    // The two branches differ in type, so the result is a temporary copy of the stage's optional,
    // and the reference keeps it alive to the end of the method.
    const auto& shown = stage ? stage->current() : std::nullopt;
    const bool video = shown && shown->kind == AdKind::Rewarded;
    setActive(interstitial, shown && !video);
    setActive(rewarded, video);
    if (!shown) return;
    const std::string title = networkTitle(*shown->network);
    if (!video) {
        setText(interstitialNetwork, title + " · test interstitial");
        setActive(interstitialClose, stage->closable());
        return;
    }
    setText(rewardedNetwork, title + " · test rewarded video");
    // The bar grows by moving its right anchor: 1.5 seconds into a 6 second video gives 0.25.
    if (rewardedProgress) rewardedProgress->anchorMax.x = stage->progress();
    // Both controls test the same condition in opposite senses, so exactly one of them is offered
    // at any moment of the video.
    setActive(rewardedSkip, !stage->watchedToEnd());
    setActive(rewardedClose, stage->watchedToEnd());
}

void AdOverlayView::showBanner(RectTransform* view, const SimulatedAdNetwork* network) {
    if (!view) return;
    const bool drawn = network && network->bannerDrawn();
    setActive(&view->gameObject(), drawn);
    // The spot is read again on every frame, so a banner moved while visible follows at the next
    // update.
    if (drawn) place(*view, network->banner().spot);
}

// The stage picks the outcome from the time on show, so closing a video that has played to its end
// is what earns the reward.
void AdOverlayView::CloseAd() {
    if (auto* networks = engine().service<AdNetworks>()) networks->stage().close();
}

// Ends the ad as skipped however long it has run, so no reward follows.
void AdOverlayView::SkipAd() {
    if (auto* networks = engine().service<AdNetworks>()) networks->stage().skip();
}

WL_REGISTER_CLASS(AdOverlayView);

}  // namespace wl
