/*
 * Simulates one ad network with a slot per ad kind that goes from Empty to Loading to Ready, and
 * back to Empty when the ad is shown. Loading ends by timer and chance in advance, or by
 * setScriptedFill in a scripted run. Showing hands the ad to the shared stage, which calls ended
 * when it is over. All events are queued by raise and reach the listener only in advance, so
 * callers must keep advancing the network to hear anything.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include "platform/ads/AdStage.h"

namespace wl {

SimulatedAdNetwork::SimulatedAdNetwork(std::string name, AdStage& stage, bool scripted,
                                       Chance chance)
    : name_(std::move(name)), stage_(stage), scripted_(scripted), chance_(std::move(chance)) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // Keeps the stage from holding a pointer to a destroyed network.
    stage_.forget(*this);
}

void SimulatedAdNetwork::initialise(std::string_view id) {
    // The first call decides for good: after an empty id, a later call with a proper one is
    // ignored and loads keep failing.
    if (initialised_) return;
    initialised_ = true;
    usable_ = !id.empty();
}

void SimulatedAdNetwork::load(AdKind kind) {
    Slot& s = slot(kind);
    // A request while an ad is loading or ready does nothing and raises no event, so repeated
    // calls do not restart the latency.
    if (s.state != State::Empty) return;
    if (!usable_) {
        // The slot stays Empty and nothing retries from here, even with keepLoaded set; load must
        // be called again after initialisation.
        raise(AdEvent::Type::LoadFailed, kind, "the network is not initialised with an id");
        return;
    }
    s.state = State::Loading;
    s.remaining = s.fill.latency;
}

void SimulatedAdNetwork::keepLoaded(AdKind kind) {
    slot(kind).keepLoaded = true;
    load(kind);
}

bool SimulatedAdNetwork::show(AdKind kind) {
    // Noted before the checks, so refused requests are in the list too.
    stage_.noteAsked(name_, kind);
    if (kind == AdKind::Banner || !ready(kind) || stage_.current()) return false;
    // The ad is used up once shown. Emptying the slot now lets the next one load while this one is
    // still on show.
    slot(kind).state = State::Empty;
    stage_.begin(*this, kind);
    raise(AdEvent::Type::Opened, kind);
    if (kind == AdKind::Rewarded) raise(AdEvent::Type::Started, kind);
    return true;
}

void SimulatedAdNetwork::ended(AdKind kind, AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Finished:
            if (kind == AdKind::Rewarded) {
                raise(AdEvent::Type::Completed, kind);
                raise(AdEvent::Type::Rewarded, kind);
            }
            raise(AdEvent::Type::Closed, kind);
            break;
        case AdOutcome::Skipped:
            raise(AdEvent::Type::Skipped, kind);
            raise(AdEvent::Type::Closed, kind);
            break;
        case AdOutcome::Failed:
            raise(AdEvent::Type::ShowFailed, kind, "the ad could not be played");
            break;
    }
    raise(AdEvent::Type::Ended, kind, {}, outcome);
    // Refills the slot only after the ad is over; load does nothing if another request has filled
    // it meanwhile.
    if (slot(kind).keepLoaded) load(kind);
}

void SimulatedAdNetwork::createBanner(BannerSpot spot) {
    banner_ = Banner{true, false, spot};
    load(AdKind::Banner);
}

void SimulatedAdNetwork::placeBanner(BannerSpot spot) {
    banner_.spot = spot;
}

void SimulatedAdNetwork::setBannerVisible(bool visible) {
    if (banner_.exists) banner_.visible = visible;
}

void SimulatedAdNetwork::destroyBanner() {
    banner_ = Banner{};
    Slot& s = slot(AdKind::Banner);
    // A banner load still under way is dropped without a LoadFailed event.
    s.state = State::Empty;
}

void SimulatedAdNetwork::setScriptedFill(AdKind kind, bool ready) {
    Slot& s = slot(kind);
    if (ready) {
        // Fills the slot even if no load was asked for, but raises no second Loaded when an ad is
        // already waiting.
        if (s.state != State::Ready) settle(kind, true);
    } else if (s.state == State::Loading) {
        settle(kind, false);
    } else {
        // Withdraws a ready ad silently; only a pending load is reported as failed.
        s.state = State::Empty;
    }
}

void SimulatedAdNetwork::settle(AdKind kind, bool filled) {
    Slot& s = slot(kind);
    s.state = filled ? State::Ready : State::Empty;
    if (filled) {
        raise(AdEvent::Type::Loaded, kind);
        return;
    }
    raise(AdEvent::Type::LoadFailed, kind, "no fill");
    // The state must already be Empty here, or load would return early. The retry waits the full
    // latency again: with 2 seconds and no fill, there is one attempt about every 2 seconds.
    if (s.keepLoaded) load(kind);
}

void SimulatedAdNetwork::advance(double realSeconds) {
    if (!scripted_) {
        for (AdKind kind : kAdKinds) {
            Slot& s = slot(kind);
            if (s.state != State::Loading) continue;
            // With a latency of 0.5 and frames of 0.2 seconds the rest goes 0.3, 0.1, -0.1, so the
            // load settles on the third frame.
            s.remaining -= realSeconds;
            // With draws from 0 up to 1, a rate of 0 never fills and 0.75 fills about three loads
            // in four.
            if (s.remaining <= 0) settle(kind, chance_() < s.fill.rate);
        }
    }
    // A listener may raise more events (a new load); those wait for the next frame.
    std::vector<AdEvent> events;
    // The loop runs over a local vector, so a listener that adds to queued_ cannot disturb it.
    // With no listener set, the events are discarded.
    events.swap(queued_);
    for (const AdEvent& event : events)
        if (listener_) listener_(event);
}

void SimulatedAdNetwork::raise(AdEvent::Type type, AdKind kind, std::string detail,
                               AdOutcome outcome) {
    queued_.push_back(AdEvent{type, kind, std::move(detail), outcome});
}

}  // namespace wl
