#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdKind.h"

namespace wl {

class AdStage;

// One ad network as its SDK behaves towards the game: initialised once with the game's id, it
// loads one ad of each kind at a time (a load takes its latency and fills or not by its fill
// rate), says whether an ad is ready, shows a ready one on the shared AdStage, and reports what
// happens as AdEvents to its one listener, delivered on the next advance() (the main thread,
// once a frame), never from inside the call that caused them.
//
// A scripted network (console runs) never fills by itself: a load stays pending until the
// script says the kind is ready (it then loads at once) or empty (a pending load fails).
class SimulatedAdNetwork {
public:
    using Listener = std::function<void(const AdEvent&)>;
    using Chance = std::function<double()>;  // uniform in [0, 1)

    struct Fill {
        double rate = 1;     // share of loads that get an ad, 0 to 1
        double latency = 1;  // real seconds a load takes
    };

    struct Banner {
        bool exists = false;
        bool visible = false;
        BannerSpot spot = BannerSpot::Bottom;
    };

    SimulatedAdNetwork(std::string name, AdStage& stage, bool scripted, Chance chance);
    ~SimulatedAdNetwork();
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    const std::string& name() const { return name_; }
    bool scripted() const { return scripted_; }
    void setFill(AdKind kind, Fill fill) { slot(kind).fill = fill; }

    // Later calls do nothing; an empty id leaves the network unusable (every load fails).
    void initialise(std::string_view id);
    bool initialised() const { return initialised_; }

    // The adapter that hears the events; an empty one stops them.
    void setListener(Listener listener) { listener_ = std::move(listener); }

    void load(AdKind kind);
    // The SDK keeps one ad of KIND loaded by itself: it loads now, again after each show, and
    // tries again after a load that got nothing.
    void keepLoaded(AdKind kind);
    bool ready(AdKind kind) const { return slot(kind).state == State::Ready; }
    bool loading(AdKind kind) const { return slot(kind).state == State::Loading; }

    // Shows the ready interstitial or rewarded video: true when it went on the stage. Every
    // request is noted on the stage, shown or not.
    bool show(AdKind kind);

    // The network's one banner: created (and loaded) at SPOT, hidden until shown.
    void createBanner(BannerSpot spot);
    void placeBanner(BannerSpot spot);
    void setBannerVisible(bool visible);
    void destroyBanner();
    const Banner& banner() const { return banner_; }
    // Created, shown and filled: what the screen draws.
    bool bannerDrawn() const { return banner_.exists && banner_.visible && ready(AdKind::Banner); }

    // Scripts: READY fills KIND now; otherwise the kind is emptied and a pending load fails.
    void setScriptedFill(AdKind kind, bool ready);

    // Finishes due loads and delivers the events raised since the last call.
    void advance(double realSeconds);

    // The stage reports how the ad this network put on it ended.
    void ended(AdKind kind, AdOutcome outcome);

private:
    enum class State { Empty, Loading, Ready };
    struct Slot {
        Fill fill;
        State state = State::Empty;
        double remaining = 0;
        bool keepLoaded = false;
    };

    Slot& slot(AdKind kind) { return slots_[static_cast<size_t>(kind)]; }
    const Slot& slot(AdKind kind) const { return slots_[static_cast<size_t>(kind)]; }
    void raise(AdEvent::Type type, AdKind kind, std::string detail = {},
               AdOutcome outcome = AdOutcome::Finished);
    void settle(AdKind kind, bool filled);

    std::string name_;
    AdStage& stage_;
    bool scripted_;
    Chance chance_;
    bool initialised_ = false;
    bool usable_ = false;
    std::array<Slot, 3> slots_;
    Banner banner_;
    Listener listener_;
    std::vector<AdEvent> queued_;
};

}  // namespace wl
