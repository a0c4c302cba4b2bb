/*
 * Holds the one full-screen ad on show, counts its time and tells its network how it ended. A
 * network calls begin, advance adds real seconds, and every public way to end the ad goes through
 * end, which hands the outcome back to the network. The log of show requests is separate and is
 * not touched when an ad ends.
 */
#include "platform/ads/AdStage.h"

#include <algorithm>

#include "platform/ads/SimulatedAdNetwork.h"

namespace wl {

float AdStage::progress() const {
    if (!current_) return 0;
    // Testing the length first avoids a division by zero; a video of length 0 counts as fully
    // played from the start.
    if (current_->kind != AdKind::Rewarded || timing_.rewardedLength <= 0) return 1;
    return static_cast<float>(std::clamp(current_->elapsed / timing_.rewardedLength, 0.0, 1.0));
}

bool AdStage::watchedToEnd() const {
    if (!current_) return false;
    if (current_->kind == AdKind::Rewarded) return current_->elapsed >= timing_.rewardedLength;
    return current_->elapsed >= timing_.interstitialCloseAfter;
}

bool AdStage::closable() const {
    return watchedToEnd();
}

void AdStage::begin(SimulatedAdNetwork& network, AdKind kind) {
    // Replaces whatever is on show without reporting it, so the caller must first check that
    // current() is empty.
    current_ = ShownAd{&network, kind, 0};
}

void AdStage::advance(double realSeconds) {
    if (current_ && realSeconds > 0) current_->elapsed += realSeconds;
}

bool AdStage::end(AdOutcome outcome) {
    if (!current_) return false;
    // The copy is needed because reset destroys the original. Clearing before the report means the
    // stage is already free when the network handles the ending.
    const ShownAd ended = *current_;
    current_.reset();
    ended.network->ended(ended.kind, outcome);
    return true;
}

bool AdStage::finish() {
    return end(AdOutcome::Finished);
}

bool AdStage::skip() {
    return end(AdOutcome::Skipped);
}

bool AdStage::fail() {
    return end(AdOutcome::Failed);
}

bool AdStage::close() {
    // With a 6 second video, closing at 4 seconds gives Skipped and at 6 seconds Finished.
    return end(watchedToEnd() ? AdOutcome::Finished : AdOutcome::Skipped);
}

void AdStage::noteAsked(const std::string& network, AdKind kind) {
    asked_.push_back(network + ":" + std::string(adKindName(kind)));
}

std::string AdStage::askedText() const {
    std::string text;
    for (const std::string& ask : asked_) text += (text.empty() ? "" : " ") + ask;
    return text;
}

void AdStage::forget(const SimulatedAdNetwork& network) {
    // The address is compared so that a network being destroyed does not remove another network's
    // ad.
    if (current_ && current_->network == &network) current_.reset();
}

}  // namespace wl
