#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Time.h"
#include "engine/schedule/Routine.h"

namespace wl {

class Component;

using RoutineId = uint64_t;

// Runs the routines of every component: resumes each one whose wait is over, innermost awaited
// routine first, and drops finished and stopped ones.
class RoutineScheduler {
public:
    using ErrorHandler =
        std::function<void(Component* owner, const std::string& label, std::exception_ptr)>;

    RoutineScheduler(const Time& time, ErrorHandler onError);
    ~RoutineScheduler();

    // Starts ROUTINE at once: it runs until its first wait before this returns.
    RoutineId start(Component* owner, Routine routine, std::string label);
    // Resumes every routine whose wait is over.
    void update();
    void stop(RoutineId id);
    void stopOwner(const Component* owner);
    bool running(RoutineId id) const;
    size_t count() const;

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        std::string label;
        Routine top;
        std::vector<Routine::Handle> stack;  // top first, innermost awaited routine last
        bool stopped = false;
    };

    void advance(Entry& entry);
    bool waitIsOver(RoutineWait& wait) const;
    void stamp(RoutineWait& wait) const;
    void compact();

    const Time& time_;
    ErrorHandler onError_;
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    Entry* resuming_ = nullptr;
    int depth_ = 0;
};

}  // namespace wl
