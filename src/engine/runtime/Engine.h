#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/animation/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeSlot.h"
#include "engine/runtime/Settings.h"
#include "engine/runtime/Time.h"
#include "engine/schedule/DelayedCalls.h"
#include "engine/schedule/RoutineScheduler.h"

namespace wl {

class Component;
class GameObject;
class PreferenceStore;
class SceneManager;
class TriggerWorld;
struct ClassInfo;

// The running world: clocks, the object tree of the active scene and of surviving objects,
// delayed calls, routines, trigger volumes, single instances and services. One frame is step():
//   physics steps of 0.02 game s (fixed updates, trigger overlaps), pending starts, tweens,
//   updates, due delayed calls, routines, late updates, deferred destruction, then a requested
//   scene switch.
class Engine {
public:
    Engine(Log& log, PreferenceStore& store, Settings& settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() const { return log_; }
    PreferenceStore& store() const { return store_; }
    Settings& settings() const { return settings_; }
    Random& random() { return random_; }
    const Time& time() const { return time_; }
    void setTimeScale(double scale);
    double timeScale() const { return time_.timeScale; }

    DelayedCalls& delayedCalls() { return delayedCalls_; }
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return tweens_; }
    TriggerWorld& triggers() { return *triggers_; }
    SceneManager& scenes() { return *scenes_; }

    void step(double realSeconds);
    // Starts every component that became active since the last frame.
    void runPendingStarts();

    // Objects of the active scene and surviving objects.
    std::vector<GameObject*> roots() const;
    // By path from a root ("Canvas/Panel/Button"), active or not.
    GameObject* find(std::string_view path) const;
    // The first object active in the tree with that name / tag.
    GameObject* findActiveByName(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<Component*> liveComponents(const ClassInfo& info) const;
    void forEachLiveObject(const std::function<void(GameObject&)>& visit) const;
    // Only the live objects active in the tree, switched-off branches skipped whole.
    void forEachActiveObject(const std::function<void(GameObject&)>& visit) const;

    // Destroys OBJECT (and its subtree) at the end of the frame.
    void destroyLater(GameObject& object);

    template <class T>
    void registerInstance(T* instance) {
        slotFor(instances_, TypeSlot::of<T>()) = instance;
    }
    template <class T>
    T* instance() const {
        const std::size_t slot = TypeSlot::of<T>();
        return slot < instances_.size() ? static_cast<T*>(instances_[slot]) : nullptr;
    }

    // Platform services (URL opener, HTTP client, audio...): provided by the app, found by type.
    template <class T>
    void provide(T* service) {
        slotFor(services_, TypeSlot::of<T>()) = service;
    }
    template <class T>
    T* service() const {
        const std::size_t slot = TypeSlot::of<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
    }

    // State that all instances of a class share for one run (a flag, a worker): one T per
    // engine, made on first use, destroyed after the world, with the engine.
    template <class T>
    T& classState() {
        std::shared_ptr<void>& slot = classStates_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> classStates_;

public:
    // The button clicked last ("the current selection").
    GameObject* selectedObject() const { return selected_; }
    void setSelectedObject(GameObject* object) { selected_ = object; }

    // Runs WORK for COMPONENT; a failure is logged as "Class.what: reason" and goes no further.
    bool guarded(Component* component, std::string_view what, const std::function<void()>& work);
    void logFailure(Component* component, std::string_view what, std::exception_ptr failure);

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;

    void queueStart(Component& component);
    void forget(Component& component);
    void forgetObject(GameObject& object);
    // Forgets every object of TREE, which is about to go otherwise than through the destroy
    // queue (a scene switch): none of them may stay queued or selected.
    void forgetTree(GameObject& tree);
    // Called whenever the live tree changes shape: a component or child added to a live
    // object, a child released, the roots replaced or reordered. The per-hook lists are then
    // rebuilt before their next pass. A child moved under another parent may change activity
    // without any component hearing of it, so the runnable positions are worked out again.
    void treeChanged() {
        hookListsStale_ = true;
        ++activityGeneration_;
    }
    // Called whenever a component may have started or stopped taking per-frame calls: it
    // started, it was enabled or disabled, its object changed activity in the tree.
    void hookActivityChanged() { ++activityGeneration_; }
    // A new component takes the per-frame hooks its class is already known to leave empty.
    void componentAttached(Component& component);
    struct HookList;
    // HOOK on every started, enabled component active in the tree whose class has one, in
    // tree order.
    void runHook(HookList& list, const char* what, void (Component::*hook)(), uint8_t idle);
    void rebuildHookLists();
    void rebuildRunnable(HookList& list, uint8_t idle);
    static bool takesHook(const Component& component, uint8_t idle);
    void fixedStep();
    void destroyQueued();

    Log& log_;
    PreferenceStore& store_;
    Settings& settings_;
    Random random_;
    Time time_;
    double fixedAccumulator_ = 0;
    DelayedCalls delayedCalls_;
    RoutineScheduler routines_;
    TweenManager tweens_;
    std::unique_ptr<TriggerWorld> triggers_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Component*> pendingStarts_;
    // For each of update, lateUpdate and fixedUpdate: every live component whose class has
    // that hook, in the order of a depth-first walk of the roots (rebuilt when the tree changes
    // shape), and the positions in it of the ones that take the call now (rebuilt when activity
    // changes). A destroyed component's entry is cleared at once, so a pass under way never
    // meets it.
    struct HookList {
        std::vector<Component*> all;
        std::vector<uint32_t> runnable;
        uint64_t generation = 0;  // the activity generation RUNNABLE was built for
    };
    HookList updateHooks_, lateUpdateHooks_, fixedUpdateHooks_;
    bool hookListsStale_ = true;
    bool hookPassRunning_ = false;
    uint64_t activityGeneration_ = 1;
    // The per-frame hooks each class was found to leave empty (Component::idleHooks_ bits).
    std::unordered_map<std::type_index, uint8_t> idleHooksByClass_;
    std::vector<GameObject*> destroyQueue_;
    // By TypeSlot; a type never registered or provided has no entry or a null one.
    template <class P>
    static P& slotFor(std::vector<P>& slots, std::size_t slot) {
        if (slot >= slots.size()) slots.resize(slot + 1, nullptr);
        return slots[slot];
    }
    std::vector<Component*> instances_;
    std::vector<void*> services_;
    GameObject* selected_ = nullptr;
};

}  // namespace wl
