#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/runtime/Time.h"
#include "engine/schedule/DelayedCalls.h"

namespace wl {

class Component;

using TweenId = uint64_t;
using TweenValues = std::array<float, 4>;

// What a tween drives on its target. A new tween of a target's channel replaces the one running
// there, so two animations never fight over the same value.
enum class TweenChannel : uint8_t { Position, Scale, Color, Other };

// One value (up to four numbers: a position, a scale, a colour) moved from `from` to `to` over
// `duration` seconds along `ease`, on game time (Clock::Game, follows the time scale) or real
// time (Clock::Real). `apply` writes each step's values; `onComplete` runs once after the last.
struct TweenPlan {
    Component* owner = nullptr;   // stops the tween when it is disabled or destroyed
    Component* target = nullptr;  // the component written; its destruction stops the tween too
    TweenChannel channel = TweenChannel::Other;
    TweenValues from{};
    TweenValues to{};
    double duration = 0;
    Ease ease = kDefaultEase;
    Clock clock = Clock::Game;
    std::function<void(const TweenValues&)> apply;
    std::function<void()> onComplete;
};

// The running tweens of one engine, advanced once a frame before the updates. A tween started
// during a frame takes its first step in the next one. A duration of zero or less shows the end
// values at once and completes in the next frame, so a tween that restarts itself from its
// completion runs at most once a frame, never in a loop within one. Killing a tween never
// completes it. A failure in `apply` or `onComplete` goes to the error handler and stops only
// that tween.
class TweenManager {
public:
    using ErrorHandler = std::function<void(Component* owner, std::exception_ptr)>;

    explicit TweenManager(ErrorHandler onError = {});

    TweenId start(TweenPlan plan);
    void update(const Time& time);

    void kill(TweenId id);
    // Every tween OWNER started (its element was disabled).
    void killOwnedBy(const Component* owner);
    // Every tween that names COMPONENT as owner or target (it is being destroyed).
    void forget(const Component* component);
    void killAll();

    bool running(TweenId id) const;
    size_t count() const;
    size_t countOwnedBy(const Component* owner) const;

private:
    struct Tween {
        TweenId id = 0;
        TweenPlan plan;
        double elapsed = 0;
        bool dead = false;
    };

    static TweenValues valuesAt(const TweenPlan& plan, double elapsed);
    void step(Tween& tween, const Time& time);
    void guarded(Tween& tween, const std::function<void()>& work);
    void compact();

    ErrorHandler onError_;
    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
    bool updating_ = false;
    size_t dead_ = 0;
};

}  // namespace wl
