/*
 * Drives coroutines cooperatively from the frame loop. An entry holds a stack of awaiting
 * routines, and advance() resumes its innermost one until it suspends on a wait that stamp() dates
 * and waitIsOver() later tests. Stopping only marks an entry. compact() destroys marked ones once
 * depth_ is 0 and resuming_ is null, that is, outside update() and outside a resumed routine.
 */
#include "engine/schedule/RoutineScheduler.h"

#include <algorithm>

namespace wl {

namespace {
constexpr double kEpsilon = 1e-9;
}

RoutineScheduler::RoutineScheduler(const Time& time, ErrorHandler onError)
    : time_(time), onError_(std::move(onError)) {}

RoutineScheduler::~RoutineScheduler() = default;

RoutineId RoutineScheduler::start(Component* owner, Routine routine, std::string label) {
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->label = std::move(label);
    entry->stack.push_back(routine.handle());
    entry->top = std::move(routine);
    Entry* raw = entry.get();
    // Copied before advance(), which may finish the routine and compact the entry away, leaving
    // raw dangling.
    const RoutineId id = raw->id;
    entries_.push_back(std::move(entry));
    advance(*raw);
    return id;
}

void RoutineScheduler::update() {
    // Holds back compaction during the pass, since erasing entries would shift the indices.
    // Entries sit behind unique_ptr, so this reference survives when a started routine grows the
    // vector.
    ++depth_;
    // Index loop: routines may start others while they run.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (!entry.stopped) advance(entry);
    }
    --depth_;
    compact();
}

void RoutineScheduler::advance(Entry& entry) {
    while (!entry.stopped && !entry.stack.empty()) {
        Routine::Handle current = entry.stack.back();
        Routine::promise_type& promise = current.promise();
        if (!waitIsOver(promise.wait)) return;
        // Cleared before resuming, so whatever is read afterwards was set by this resume.
        promise.wait = {};
        promise.child = {};
        // Saved rather than nulled afterwards, because a routine may call start() and so nest
        // another advance() inside this one.
        Entry* outer = resuming_;
        resuming_ = &entry;
        current.resume();
        resuming_ = outer;
        if (entry.stopped) break;
        if (current.done()) {
            entry.stack.pop_back();
            // The awaiting routine's wait ends with its child.
            if (!entry.stack.empty()) entry.stack.back().promise().wait = {};
            if (entry.stack.empty() && promise.error) {
                onError_(entry.owner, entry.label, promise.error);
            }
            // The awaiting routine resumes in the same frame; it rethrows a child's failure.
            continue;
        }
        // The child goes on top and runs in this same call, so awaiting costs no frame.
        if (promise.wait.kind == RoutineWait::Kind::Child) {
            entry.stack.push_back(promise.child);
            continue;
        }
        // Waits are dated at suspension. A condition is first tested on the next advance, not
        // here.
        stamp(promise.wait);
        return;
    }
    if (entry.stack.empty()) entry.stopped = true;
    if (depth_ == 0 && !resuming_) compact();
}

bool RoutineScheduler::waitIsOver(RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::Nothing:
            return true;
        case RoutineWait::Kind::NextFrame:
            // Stamped in frame 10, it ends in frame 11, even if update() reaches a newly started
            // routine again during frame 10.
            return time_.frameCount > wait.frame;
        case RoutineWait::Kind::GameSeconds:
            // The epsilon absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999 in
            // doubles, which still ends a one-second wait begun at 0.
            return time_.time + kEpsilon >= wait.deadline;
        case RoutineWait::Kind::RealSeconds:
            return time_.realTime + kEpsilon >= wait.deadline;
        case RoutineWait::Kind::Condition:
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::Child:
            return false;
    }
    return true;
}

void RoutineScheduler::stamp(RoutineWait& wait) const {
    wait.frame = time_.frameCount;
    if (wait.kind == RoutineWait::Kind::GameSeconds) wait.deadline = time_.time + wait.seconds;
    if (wait.kind == RoutineWait::Kind::RealSeconds) wait.deadline = time_.realTime + wait.seconds;
}

// The routine counts as not running at once, though its frame may be destroyed later. Ids start at
// 1, so the 0 from a refused start() matches nothing.
void RoutineScheduler::stop(RoutineId id) {
    for (auto& entry : entries_)
        if (entry->id == id) entry->stopped = true;
    if (depth_ == 0 && !resuming_) compact();
}

void RoutineScheduler::stopOwner(const Component* owner) {
    for (auto& entry : entries_)
        if (entry->owner == owner) entry->stopped = true;
    if (depth_ == 0 && !resuming_) compact();
}

bool RoutineScheduler::running(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->id == id && !e->stopped; });
}

size_t RoutineScheduler::count() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& e) { return !e->stopped; });
}

void RoutineScheduler::compact() {
    // Only called while no routine is running, so no frame is destroyed under its own feet.
    std::erase_if(entries_, [](const auto& e) { return e->stopped; });
}

}  // namespace wl
