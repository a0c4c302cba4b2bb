#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdKind.h"

namespace wl {

class SimulatedAdNetwork;

// The screen the simulated networks share: at most one full-screen ad is on show at a time
// (a network refuses to show another over it, as a phone would), and the show requests made to
// the networks are written down in order for scripts to read.
class AdStage {
public:
    struct Timing {
        double interstitialCloseAfter = 3;  // seconds before an interstitial can be closed
        double rewardedLength = 6;          // seconds a rewarded video plays
    };

    struct ShownAd {
        SimulatedAdNetwork* network;
        AdKind kind;
        double elapsed = 0;  // real seconds on show
    };

    AdStage() = default;
    explicit AdStage(Timing timing) : timing_(timing) {}

    const Timing& timing() const { return timing_; }
    const std::optional<ShownAd>& current() const { return current_; }
    // How far a rewarded video has played, 0 to 1 (1 for an interstitial).
    float progress() const;
    // Whether the player may close the ad on show now.
    bool closable() const;
    // Whether the ad on show has played to its end (an interstitial: once closable).
    bool watchedToEnd() const;

    void begin(SimulatedAdNetwork& network, AdKind kind);
    void advance(double realSeconds);

    // The ways an ad on show ends; each does nothing when none is on show and returns whether
    // one was. close() finishes an ad watched to its end and skips one that was not.
    bool finish();
    bool skip();
    bool fail();
    bool close();

    // "network:kind" of every show request since clearAsked(), joined by single spaces.
    void noteAsked(const std::string& network, AdKind kind);
    std::string askedText() const;
    void clearAsked() { asked_.clear(); }

    // Forgets the ad on show without reporting anything (its network is going away).
    void forget(const SimulatedAdNetwork& network);

private:
    bool end(AdOutcome outcome);

    Timing timing_;
    std::optional<ShownAd> current_;
    std::vector<std::string> asked_;
};

}  // namespace wl
