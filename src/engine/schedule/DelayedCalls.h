#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Time.h"

namespace wl {

class Component;
struct OperationInfo;

enum class Clock { Game, Real };

// Delayed and repeating calls of a component's operation by name. They keep running while the
// component's object is inactive, until cancelled or until the component is destroyed.
class DelayedCalls {
public:
    using Runner = std::function<void(Component&, const OperationInfo&)>;

    DelayedCalls(const Time& time, Runner run);

    // PERIOD < 0: once.
    void schedule(Component& target, const OperationInfo& operation, double delay, double period,
                  Clock clock);
    void cancel(const Component& target);
    void cancel(const Component& target, const std::string& operation);
    bool pending(const Component& target, const std::string& operation) const;
    size_t count() const;

    // Runs every call that is due, oldest deadline first. Calls scheduled while this runs wait
    // for the next frame even when they are due at once.
    void runDue();

private:
    struct Call {
        Component* target;
        const OperationInfo* operation;
        double due;
        double period;
        Clock clock;
        uint64_t sequence;
        bool cancelled = false;
    };

    double now(Clock clock) const;

    const Time& time_;
    Runner run_;
    std::vector<Call> calls_;
    uint64_t nextSequence_ = 0;
};

}  // namespace wl
