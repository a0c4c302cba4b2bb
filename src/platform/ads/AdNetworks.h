#pragma once

#include <array>
#include <memory>
#include <random>
#include <string_view>

#include "platform/ads/AdStage.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace wl {

class Settings;

// The four ad networks of the phone (AdMob, AppLovin, ironSource and the vendor network) as
// simulators, and the stage their full-screen ads are shown on. Fill rate and latency of each
// network and kind are the release settings ads.NETWORK.KIND.fill and .latency; a scripted set
// (console runs) fills only when told. Provided to the engine; the adapters find their network
// by name, the overlay draws the stage, the app advances it once a frame in real time.
class AdNetworks {
public:
    static constexpr std::array<std::string_view, 4> kNames = {"admob", "applovin", "ironsource",
                                                               "vendor"};

    AdNetworks(const Settings& settings, bool scripted);

    // The network called NAME (one of kNames), or none.
    SimulatedAdNetwork* network(std::string_view name);
    AdStage& stage() { return stage_; }
    const AdStage& stage() const { return stage_; }
    bool scripted() const { return scripted_; }

    void advance(double realSeconds);

private:
    bool scripted_;
    std::mt19937 random_;
    AdStage stage_;
    std::array<std::unique_ptr<SimulatedAdNetwork>, 4> networks_;
};

}  // namespace wl
