/*
 * Builds the simulated networks from settings, all on one stage and one random generator, and
 * moves them through time. Fill rates and latencies are read at construction, so later changes to
 * the settings have no effect here. Lookup by name returns a pointer to a network that this object
 * owns.
 */
#include "platform/ads/AdNetworks.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Settings.h"

namespace wl {

namespace {

AdStage::Timing readTiming(const Settings& settings) {
    AdStage::Timing timing;
    timing.interstitialCloseAfter = std::max(
        0.0, settings.getDouble("ads.interstitial_close_after", timing.interstitialCloseAfter));
    timing.rewardedLength =
        std::max(0.0, settings.getDouble("ads.rewarded_length", timing.rewardedLength));
    return timing;
}

SimulatedAdNetwork::Fill readFill(const Settings& settings, std::string_view network, AdKind kind) {
    const std::string prefix =
        "ads." + std::string(network) + "." + std::string(adKindName(kind)) + ".";
    SimulatedAdNetwork::Fill fill;
    // For admob and rewarded the key read here is ads.admob.rewarded.fill. A fill of 1.5 is held
    // to 1, and a latency of -2 to 0.
    fill.rate = std::clamp(settings.getDouble(prefix + "fill", fill.rate), 0.0, 1.0);
    fill.latency = std::max(0.0, settings.getDouble(prefix + "latency", fill.latency));
    return fill;
}

}  // namespace

AdNetworks::AdNetworks(const Settings& settings, bool scripted)
    : scripted_(scripted), random_(std::random_device{}()), stage_(readTiming(settings)) {
    // The lambda keeps this and the networks refer to stage_, so the object must stay at one
    // address while they live.
    auto chance = [this] { return std::uniform_real_distribution<double>(0, 1)(random_); };
    for (size_t i = 0; i < kNames.size(); ++i) {
        networks_[i] =
            std::make_unique<SimulatedAdNetwork>(std::string(kNames[i]), stage_, scripted, chance);
        for (AdKind kind : kAdKinds)
            networks_[i]->setFill(kind, readFill(settings, kNames[i], kind));
    }
}

SimulatedAdNetwork* AdNetworks::network(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return networks_[i].get();
    return nullptr;
}

void AdNetworks::advance(double realSeconds) {
    // The stage goes first, so an ad that a listener shows during the network loop starts at 0
    // seconds and is not charged for this frame.
    stage_.advance(realSeconds);
    for (auto& network : networks_) network->advance(realSeconds);
}

}  // namespace wl
