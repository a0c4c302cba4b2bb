/*
 * Keeps a flat list of calls, each with an absolute deadline on its own clock, and runs the due
 * ones through the runner. A running call may schedule or cancel others: cancelling only marks an
 * entry, and runDue erases the marked ones at its end.
 */
#include "engine/schedule/DelayedCalls.h"

#include <algorithm>

#include "engine/registry/ClassInfo.h"

namespace wl {

namespace {
// Absorbs rounding in deadlines: 0.1 added three times gives slightly more than 0.3, yet is due at
// 0.3.
constexpr double kEpsilon = 1e-9;
}

DelayedCalls::DelayedCalls(const Time& time, Runner run) : time_(time), run_(std::move(run)) {}

double DelayedCalls::now(Clock clock) const {
    return clock == Clock::Game ? time_.time : time_.realTime;
}

void DelayedCalls::schedule(Component& target, const OperationInfo& operation, double delay,
                            double period, Clock clock) {
    calls_.push_back(
        {&target, &operation, now(clock) + std::max(0.0, delay), period, clock, nextSequence_++});
}

void DelayedCalls::cancel(const Component& target) {
    for (Call& call : calls_)
        if (call.target == &target) call.cancelled = true;
}

void DelayedCalls::cancel(const Component& target, const std::string& operation) {
    for (Call& call : calls_)
        if (call.target == &target && call.operation->name == operation) call.cancelled = true;
}

bool DelayedCalls::pending(const Component& target, const std::string& operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.target == &target && c.operation->name == operation;
    });
}

size_t DelayedCalls::count() const {
    return std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; });
}

void DelayedCalls::runDue() {
    const uint64_t firstNew = nextSequence_;
    for (;;) {
        // The earliest due call among those that existed when this frame's turn began.
        Call* next = nullptr;
        for (Call& call : calls_) {
            if (call.cancelled || call.sequence >= firstNew) continue;
            if (now(call.clock) + kEpsilon < call.due) continue;
            if (!next || call.due < next->due ||
                (call.due == next->due && call.sequence < next->sequence))
                next = &call;
        }
        if (!next) break;
        // Read out before the run, because an operation that schedules can reallocate calls_ and
        // leave next dangling.
        Component& target = *next->target;
        const OperationInfo& operation = *next->operation;
        if (next->period >= 0) {
            // A repeating call keeps its rhythm; it runs at most once per frame.
            next->due += std::max(next->period, 1e-6);
            // The fresh number is not below firstNew, so this turn skips the call even if its new
            // deadline has passed.
            next->sequence = nextSequence_++;
        } else {
            // Marked before the run, so pending is already false inside the operation.
            next->cancelled = true;
        }
        run_(target, operation);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace wl
