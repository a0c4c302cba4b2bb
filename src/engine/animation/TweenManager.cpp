#include "engine/animation/TweenManager.h"

#include <algorithm>

namespace wl {

namespace {
// Frame times add up with rounding errors: thirty frames of 1/60 s are half a second.
constexpr double kEpsilon = 1e-9;
}  // namespace

TweenManager::TweenManager(ErrorHandler onError) : onError_(std::move(onError)) {}

TweenId TweenManager::start(TweenSpec spec) {
    if (spec.target)
        for (Tween& running : tweens_)
            if (!running.dead && running.spec.target == spec.target &&
                running.spec.channel == spec.channel) {
                running.dead = true;
                ++dead_;
            }
    if (!updating_) compact();
    Tween tween;
    tween.id = nextId_++;
    tween.spec = std::move(spec);
    // A tween without length shows its end at once; it completes with the next frame's step.
    if (tween.spec.duration <= 0 && tween.spec.apply) {
        try {
            tween.spec.apply(tween.spec.to);
        } catch (...) {
            if (onError_) onError_(tween.spec.owner, std::current_exception());
            return 0;
        }
    }
    const TweenId id = tween.id;
    tweens_.push_back(std::move(tween));
    return id;
}

TweenValues TweenManager::valuesAt(const TweenSpec& spec, double elapsed) {
    if (spec.duration <= 0 || elapsed + kEpsilon >= spec.duration) return spec.to;
    const float eased = easeProgress(spec.ease, float(elapsed / spec.duration));
    TweenValues values;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = spec.from[i] + (spec.to[i] - spec.from[i]) * eased;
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
    tween.elapsed += tween.spec.clock == Clock::Real ? time.unscaledDeltaTime : time.deltaTime;
    const bool finished =
        tween.spec.duration <= 0 || tween.elapsed + kEpsilon >= tween.spec.duration;
    if (tween.spec.apply && tween.spec.duration > 0) {
        const TweenValues values = valuesAt(tween.spec, tween.elapsed);
        guarded(tween, [&] { tween.spec.apply(values); });
    }
    if (!finished || tween.dead) return;
    const TweenId id = tween.id;
    // The callback may start tweens, which can move the vector: keep what it needs.
    std::function<void()> onComplete = std::move(tween.spec.onComplete);
    Component* owner = tween.spec.owner;
    kill(id);
    if (!onComplete) return;
    try {
        onComplete();
    } catch (...) {
        if (onError_) onError_(owner, std::current_exception());
    }
}

void TweenManager::guarded(Tween& tween, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        tween.dead = true;
        ++dead_;
        if (onError_) onError_(tween.spec.owner, std::current_exception());
    }
}

void TweenManager::kill(TweenId id) {
    for (Tween& tween : tweens_)
        if (tween.id == id && !tween.dead) {
            tween.dead = true;
            ++dead_;
        }
    if (!updating_) compact();
}

void TweenManager::killOwnedBy(const Component* owner) {
    if (!owner) return;
    for (Tween& tween : tweens_)
        if (tween.spec.owner == owner && !tween.dead) {
            tween.dead = true;
            ++dead_;
        }
    if (!updating_) compact();
}

void TweenManager::forget(const Component* component) {
    if (!component || tweens_.empty()) return;
    for (Tween& tween : tweens_)
        if ((tween.spec.owner == component || tween.spec.target == component) && !tween.dead) {
            tween.dead = true;
            ++dead_;
        }
    if (!updating_) compact();
}

void TweenManager::killAll() {
    for (Tween& tween : tweens_) tween.dead = true;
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
        return t.spec.owner == owner && !t.dead;
    }));
}

void TweenManager::compact() {
    if (dead_ == 0) return;
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    dead_ = 0;
}

}  // namespace wl
