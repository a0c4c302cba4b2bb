/*
 * Keeps the running tweens in one vector and steps them in order, writing values through each
 * plan's callback. Callbacks may start or kill tweens during that pass, so ended ones are only
 * marked dead and are removed when no pass is running. dead_ must equal the number of marked
 * entries, because count() and compact() rely on it.
 */
#include "engine/animation/TweenManager.h"

#include <algorithm>

namespace wl {

namespace {
// Frame times add up with rounding errors: thirty frames of 1/60 s are half a second.
constexpr double kEpsilon = 1e-9;
}  // namespace

TweenManager::TweenManager(ErrorHandler onError) : onError_(std::move(onError)) {}

TweenId TweenManager::start(TweenPlan plan) {
    if (plan.target)
        for (Tween& running : tweens_)
            if (!running.dead && running.plan.target == plan.target &&
                running.plan.channel == plan.channel) {
                // The replaced tween ends where it is, without its onComplete. Tweens without a
                // target never replace each other.
                running.dead = true;
                ++dead_;
            }
    if (!updating_) compact();
    Tween tween;
    tween.id = nextId_++;
    tween.plan = std::move(plan);
    // A tween without length shows its end at once; it completes with the next frame's step.
    if (tween.plan.duration <= 0 && tween.plan.apply) {
        try {
            tween.plan.apply(tween.plan.to);
        } catch (...) {
            if (onError_) onError_(tween.plan.owner, std::current_exception());
            // Ids start at 1, so 0 tells the caller that no tween was added.
            return 0;
        }
    }
    const TweenId id = tween.id;
    tweens_.push_back(std::move(tween));
    return id;
}

// At the end the target values are returned directly, free of rounding in the curve. Before that
// each number is blended: from 2 to 10, linear, 0.5 s into 2 s gives 2 + 8 * 0.25 = 4.
TweenValues TweenManager::valuesAt(const TweenPlan& plan, double elapsed) {
    if (plan.duration <= 0 || elapsed + kEpsilon >= plan.duration) return plan.to;
    const float eased = easeProgress(plan.ease, float(elapsed / plan.duration));
    TweenValues values;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = plan.from[i] + (plan.to[i] - plan.from[i]) * eased;
    return values;
}

void TweenManager::update(const Time& time) {
    if (tweens_.empty()) return;
    updating_ = true;
    // Tweens started by a callback of this pass (they join the end) wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i)
        if (!tweens_[i].dead) step(tweens_[i], time);
    updating_ = false;
    compact();
}

void TweenManager::step(Tween& tween, const Time& time) {
    tween.elapsed += tween.plan.clock == Clock::Real ? time.unscaledDeltaTime : time.deltaTime;
    const bool finished =
        tween.plan.duration <= 0 || tween.elapsed + kEpsilon >= tween.plan.duration;
    // A tween without duration already wrote its end values in start(), so only its completion is
    // left.
    if (tween.plan.apply && tween.plan.duration > 0) {
        const TweenValues values = valuesAt(tween.plan, tween.elapsed);
        guarded(tween, [&] { tween.plan.apply(values); });
    }
    // A tween that was killed or failed during this step does not complete.
    if (!finished || tween.dead) return;
    const TweenId id = tween.id;
    // The callback may start tweens, which can move the vector: keep what it needs.
    std::function<void()> onComplete = std::move(tween.plan.onComplete);
    Component* owner = tween.plan.owner;
    // Ended before the callback runs, so inside it running(id) is already false and a follow-up
    // tween on the same channel finds nothing to replace.
    kill(id);
    if (!onComplete) return;
    try {
        onComplete();
    } catch (...) {
        if (onError_) onError_(owner, std::current_exception());
    }
}

// Marks the tween dead before reporting, so a failing callback is not called again next frame.
void TweenManager::guarded(Tween& tween, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        tween.dead = true;
        ++dead_;
        if (onError_) onError_(tween.plan.owner, std::current_exception());
    }
}

void TweenManager::kill(TweenId id) {
    for (Tween& tween : tweens_)
        if (tween.id == id && !tween.dead) {
            tween.dead = true;
            ++dead_;
        }
    // During update() the entry stays in place, since removing it would shift the indices of the
    // loop.
    if (!updating_) compact();
}

void TweenManager::killOwnedBy(const Component* owner) {
    if (!owner) return;
    for (Tween& tween : tweens_)
        if (tween.plan.owner == owner && !tween.dead) {
            tween.dead = true;
            ++dead_;
        }
    if (!updating_) compact();
}

void TweenManager::forget(const Component* component) {
    if (!component || tweens_.empty()) return;
    for (Tween& tween : tweens_)
        if ((tween.plan.owner == component || tween.plan.target == component) && !tween.dead) {
            tween.dead = true;
            ++dead_;
        }
    if (!updating_) compact();
}

void TweenManager::killAll() {
    for (Tween& tween : tweens_) tween.dead = true;
    // Set rather than added to, because some entries may have been dead and counted already.
    dead_ = tweens_.size();
    if (!updating_) compact();
}

bool TweenManager::running(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const Tween& t) { return t.id == id && !t.dead; });
}

size_t TweenManager::count() const {
    return tweens_.size() - dead_;
}

size_t TweenManager::countOwnedBy(const Component* owner) const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(), [owner](const Tween& t) {
        return t.plan.owner == owner && !t.dead;
    }));
}

void TweenManager::compact() {
    if (dead_ == 0) return;
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    dead_ = 0;
}

}  // namespace wl
