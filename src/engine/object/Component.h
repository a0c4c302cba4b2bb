#pragma once

#include <cstdint>

#include <string>
#include <string_view>

#include "engine/schedule/DelayedCalls.h"
#include "engine/schedule/Routine.h"
#include "engine/schedule/RoutineScheduler.h"

namespace wl {

class Collider;
class Engine;
class GameObject;
struct ClassInfo;

// A behaviour on an object. The engine calls the lifecycle hooks: awake when its object first
// becomes active after load, onEnable/onDisable as it or its object's tree activity changes,
// start once before the first update, update and lateUpdate every frame, fixedUpdate every
// physics step, the trigger hooks when a body enters or leaves a trigger volume, onDestroy with
// its scene. A failure inside a hook is caught by the engine and logged.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // A class that does not override one of these three is not called for it again: they run
    // for every component every frame, and most components have nothing to do in them.
    virtual void update() { idleHooks_ |= kIdleUpdate; }
    virtual void lateUpdate() { idleHooks_ |= kIdleLateUpdate; }
    virtual void fixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onDestroy() {}

    GameObject& gameObject() const { return *object_; }
    Engine& engine() const;
    const ClassInfo* classInfo() const { return class_; }
    // The registered name, or the C++ name for an unregistered class.
    std::string className() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Delayed calls of one of this class's operations (no argument) by name.
    void invoke(std::string_view operation, double delay, Clock clock = Clock::Game);
    void invokeRepeating(std::string_view operation, double first, double period,
                         Clock clock = Clock::Game);
    void cancelInvoke();
    void cancelInvoke(std::string_view operation);
    bool isInvoking(std::string_view operation) const;

    // Routines stop when this component's object leaves the active tree or it is destroyed.
    RoutineId startRoutine(Routine routine, std::string_view label = "routine");
    void startRoutineByName(std::string_view registeredRoutine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

private:
    friend class GameObject;
    friend class Engine;

    const OperationInfo& requireCallable(std::string_view operation) const;

    GameObject* object_ = nullptr;
    const ClassInfo* class_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    static constexpr uint8_t kIdleUpdate = 1, kIdleLateUpdate = 2, kIdleFixedUpdate = 4;
    uint8_t idleHooks_ = 0;  // the per-frame hooks found to be the empty defaults
};

}  // namespace wl
