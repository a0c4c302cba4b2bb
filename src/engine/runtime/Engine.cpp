/*
 * Runs the world frame by frame while hooks may add, switch or destroy objects under it. step()
 * moves the clocks, then calls the components through cached hook lists, leaving queued
 * destruction and scene switches to the end. hookListsStale_ marks a change in the tree's shape,
 * and activityGeneration_ a change in who takes calls. Exceptions from component hooks are logged
 * and the frame goes on. A component about to go must pass through forget(), which clears the
 * pointers held to it.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/physics/TriggerWorld.h"
#include "engine/registry/ClassInfo.h"
#include "engine/scene/SceneManager.h"

namespace wl {

namespace {
// Slack for rounding: without it, a sum just short of a full fixed step would put that step off to
// the next frame.
constexpr double kEpsilon = 1e-9;
}

// The schedulers' callbacks capture this, so the engine must keep its address; the deleted copy
// operations see to that.
Engine::Engine(Log& log, PreferenceStore& store, Settings& settings)
    : log_(log),
      store_(store),
      settings_(settings),
      delayedCalls_(time_,
                    [this](Component& target, const OperationInfo& operation) {
                        guarded(&target, operation.name, [&] { operation.call(target, {}); });
                    }),
      routines_(time_, [this](Component* owner, const std::string& label,
                              std::exception_ptr failure) { logFailure(owner, label, failure); }),
      tweens_([this](Component* owner, std::exception_ptr failure) {
          logFailure(owner, "tween", failure);
      }),
      triggers_(std::make_unique<TriggerWorld>(*this)),
      scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
    // Destroy the world before the schedulers it refers to.
    scenes_->destroyAll();
}

void Engine::setTimeScale(double scale) {
    time_.timeScale = std::max(0.0, scale);
}

void Engine::step(double realSeconds) {
    // A negative frame time counts as 0, and the frame still runs all its passes.
    realSeconds = std::max(0.0, realSeconds);
    ++time_.frameCount;
    time_.unscaledDeltaTime = realSeconds;
    time_.deltaTime = realSeconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realTime += realSeconds;

    scenes_->advanceHeldLoad();
    // Components start before their first physics step as well as before their first update.
    runPendingStarts();
    fixedAccumulator_ += time_.deltaTime;
    // With steps of 0.02 s, a 0.05 s frame runs two and leaves 0.01 s for the next frame; a short
    // frame may run none.
    while (fixedAccumulator_ + kEpsilon >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        fixedStep();
    }
    // Fixed updates may have created or enabled components. Starting them here lets them join this
    // frame's update.
    runPendingStarts();
    tweens_.update(time_);
    runHook(updateHooks_, "update", &Component::update, Component::kIdleUpdate);
    delayedCalls_.runDue();
    routines_.update();
    runHook(lateUpdateHooks_, "lateUpdate", &Component::lateUpdate, Component::kIdleLateUpdate);
    // No hook pass is under way any more, so objects can be freed and the scene exchanged without
    // pulling a component from under its own call.
    destroyQueued();
    scenes_->applyPendingSwitch();
}

void Engine::fixedStep() {
    // Fixed updates come first, so the trigger step works on the positions they leave.
    runHook(fixedUpdateHooks_, "fixedUpdate", &Component::fixedUpdate, Component::kIdleFixedUpdate);
    triggers_->step();
}

void Engine::runPendingStarts() {
    // Goes by index and reads the size each time: a start may queue more components, which grows
    // the vector and has them started in this same loop.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        // forget() sets the entry of a destroyed component to null.
        if (!c) continue;
        // Cleared even when the component is skipped below, so that it can be queued again later.
        c->startQueued_ = false;
        // Switched off before its start: it starts when it is next enabled.
        if (c->started_ || !c->enabledCalled_) continue;
        // Set before the call, so a start that throws is logged once and not tried again.
        c->started_ = true;
        hookActivityChanged();
        guarded(c, "start", [&] { c->start(); });
    }
    pendingStarts_.clear();
}

void Engine::queueStart(Component& component) {
    // The flag keeps a component in the queue only once, and tells forget() whether the queue
    // needs searching.
    if (component.startQueued_) return;
    component.startQueued_ = true;
    pendingStarts_.push_back(&component);
}

void Engine::componentAttached(Component& component) {
    auto known = idleHooksByClass_.find(typeid(component));
    if (known != idleHooksByClass_.end()) component.idleHooks_ |= known->second;
    // An object outside the live tree is in no hook list, so there is nothing to rebuild for it.
    if (component.object_->live_) treeChanged();
}

void Engine::rebuildHookLists() {
    for (HookList* list : {&updateHooks_, &lateUpdateHooks_, &fixedUpdateHooks_}) {
        list->all.clear();
        // activityGeneration_ begins at 1 and only grows, so 0 never matches it and forces the
        // runnable positions to be rebuilt.
        list->generation = 0;
    }
    // Inactive and unstarted components are listed too. Switching one on or off then needs only
    // new runnable positions, not another walk of the tree.
    forEachLiveObject([this](GameObject& object) {
        for (Component* c : object.componentViews_) {
            if (!(c->idleHooks_ & Component::kIdleUpdate)) updateHooks_.all.push_back(c);
            if (!(c->idleHooks_ & Component::kIdleLateUpdate)) lateUpdateHooks_.all.push_back(c);
            if (!(c->idleHooks_ & Component::kIdleFixedUpdate)) fixedUpdateHooks_.all.push_back(c);
        }
    });
    hookListsStale_ = false;
}

bool Engine::takesHook(const Component& c, uint8_t idle) {
    // enabledCalled_ alone would let through a component whose start has not run yet.
    return c.started_ && c.enabledCalled_ && !(c.idleHooks_ & idle) &&
           c.object_->activeInHierarchy();
}

// Keeps positions rather than pointers, in rising order: forget() then has to clear only the entry
// in all, and runHook() can find its place again by binary search.
void Engine::rebuildRunnable(HookList& list, uint8_t idle) {
    list.runnable.clear();
    for (size_t i = 0; i < list.all.size(); ++i)
        if (list.all[i] && takesHook(*list.all[i], idle))
            list.runnable.push_back(static_cast<uint32_t>(i));
    list.generation = activityGeneration_;
}

// Components added by a hook are not started yet, so they first take part in the next pass,
// as in a walk of the tree; a component that a hook switches on or off takes part in this
// pass when it comes later in the tree, so a change of activity rebuilds the runnable
// positions and the pass goes on after the component it was at.
void Engine::runHook(HookList& list, const char* what, void (Component::*hook)(), uint8_t idle) {
    // The full lists come first, because rebuilding them outdates the positions. This is not
    // repeated during the pass, so all keeps its size and order even when a hook changes the tree.
    if (hookListsStale_) rebuildHookLists();
    if (list.generation != activityGeneration_) rebuildRunnable(list, idle);
    // Tells forget() to clear entries even in lists already marked stale, since this pass is still
    // reading them.
    hookPassRunning_ = true;
    bool cleared = false;
    size_t r = 0;
    while (r < list.runnable.size()) {
        const uint32_t at = list.runnable[r++];
        if (Component* c = list.all[at]; c && takesHook(*c, idle)) {
            try {
                (c->*hook)();
            } catch (...) {
                logFailure(c, what, std::current_exception());
            }
            // The base version marked it idle: its class has no such hook.
            if (list.all[at] && (list.all[at]->idleHooks_ & idle)) {
                // Read from the list again, not through c: a hook may have destroyed its own
                // component, whose entry is then null.
                const Component& idler = *list.all[at];
                // componentAttached() passes this bit to later components of the class; those
                // already listed drop out after their own first call.
                idleHooksByClass_[typeid(idler)] |= idle;
                list.all[at] = nullptr;
                cleared = true;
            }
        }
        if (list.generation != activityGeneration_) {
            rebuildRunnable(list, idle);
            // Resumes at the first position beyond at. If at is 4 and the new positions are 1, 4,
            // 7 or just 1, 7, the pass goes on with 7 and does not call 1 again.
            r = size_t(std::upper_bound(list.runnable.begin(), list.runnable.end(), at) -
                       list.runnable.begin());
        }
    }
    hookPassRunning_ = false;
    if (cleared) {
        // Erasing shifts the positions, so it waits for the end of the pass, and generation 0 has
        // them worked out anew.
        std::erase(list.all, nullptr);
        list.generation = 0;
    }
}

void Engine::forEachLiveObject(const std::function<void(GameObject&)>& visit) const {
    for (GameObject* root : roots()) root->forEach(visit);
}

void Engine::forEachActiveObject(const std::function<void(GameObject&)>& visit) const {
    for (GameObject* root : roots()) root->forEachActive(visit);
}

std::vector<GameObject*> Engine::roots() const {
    return scenes_->roots();
}

// For "Canvas/Panel/Button" the root is "Canvas" and its child() gets "Panel/Button". If that root
// lacks the rest of the path, the search goes on to other roots of the same name.
GameObject* Engine::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots()) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (GameObject* found = root->child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* Engine::findActiveByName(std::string_view name) const {
    GameObject* found = nullptr;
    // The visitor cannot end the walk, so the test of found is what keeps the first match.
    forEachActiveObject([&](GameObject& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachActiveObject([&](GameObject& o) {
        if (!found && o.tag() == tag) found = &o;
    });
    return found;
}

// Compares ClassInfo addresses, so a component whose class has its own info is not found under its
// base class. Components on inactive objects count too.
std::vector<Component*> Engine::liveComponents(const ClassInfo& info) const {
    std::vector<Component*> found;
    forEachLiveObject([&](GameObject& o) {
        for (Component* c : o.components())
            if (c->classInfo() == &info) found.push_back(c);
    });
    return found;
}

void Engine::destroyLater(GameObject& object) {
    // An object asked for twice is queued once; a second entry would outlive the object it points
    // to.
    if (std::find(destroyQueue_.begin(), destroyQueue_.end(), &object) == destroyQueue_.end())
        destroyQueue_.push_back(&object);
}

void Engine::destroyQueued() {
    // Destroying a parent takes its queued children with it, so take one at a time.
    while (!destroyQueue_.empty()) {
        GameObject* object = destroyQueue_.back();
        destroyQueue_.pop_back();
        treeChanged();
        object->forEach([this](GameObject& o) {
            std::erase(destroyQueue_, &o);
            forgetObject(o);
        });
        // The components go while the object still has its place in the tree.
        object->destroyComponents();
        // releaseChild() hands over a child's ownership, and the reset frees it; a root is
        // destroyed through the scene manager instead.
        if (GameObject* parent = object->parent())
            parent->releaseChild(*object).reset();
        else
            scenes_->destroyRoot(*object);
    }
}

// Entries are set to null, not erased, because runHook() or runPendingStarts() may be walking
// those vectors by index, perhaps in the very call that led here.
void Engine::forget(Component& component) {
    // Stale lists are rebuilt before they are used again, unless a pass is using them now.
    constexpr uint8_t allIdle =
        Component::kIdleUpdate | Component::kIdleLateUpdate | Component::kIdleFixedUpdate;
    // A component idle for all three hooks has no entry left to clear, so the search is spared.
    if ((!hookListsStale_ || hookPassRunning_) && (component.idleHooks_ & allIdle) != allIdle)
        for (HookList* list : {&updateHooks_, &lateUpdateHooks_, &fixedUpdateHooks_})
            std::replace(list->all.begin(), list->all.end(), &component,
                         static_cast<Component*>(nullptr));
    delayedCalls_.cancel(component);
    routines_.stopOwner(&component);
    tweens_.forget(&component);
    triggers_->forget(component);
    // Only a component still waiting for its start is in the queue: a scene's unload would
    // otherwise scan the next scene's whole queue once for every component it drops.
    if (component.startQueued_)
        std::replace(pendingStarts_.begin(), pendingStarts_.end(), &component,
                     static_cast<Component*>(nullptr));
    // Makes instance() return null for a destroyed single instance instead of a dangling pointer.
    std::replace(instances_.begin(), instances_.end(), &component,
                 static_cast<Component*>(nullptr));
}

void Engine::forgetObject(GameObject& object) {
    if (selected_ == &object) selected_ = nullptr;
}

void Engine::forgetTree(GameObject& tree) {
    // With nothing queued or selected, no pointer can refer into the tree and the walk is skipped.
    if (destroyQueue_.empty() && !selected_) return;
    tree.forEach([this](GameObject& o) {
        std::erase(destroyQueue_, &o);
        forgetObject(o);
    });
}

// Returns false when work threw. The component may be null, in which case the log names only what
// was being done.
bool Engine::guarded(Component* component, std::string_view what,
                     const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (...) {
        logFailure(component, what, std::current_exception());
        return false;
    }
}

void Engine::logFailure(Component* component, std::string_view what, std::exception_ptr failure) {
    std::string reason = "unknown failure";
    try {
        // Rethrowing gives access to the exception behind the pointer; one not derived from
        // std::exception keeps the default reason.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    // A Camera failing in update on an object with path Main is logged as "Camera.update: reason
    // (on Main)".
    const std::string where =
        component ? component->className() + "." + std::string(what) : std::string(what);
    const std::string on = component ? " (on " + component->gameObject().path() + ")" : "";
    log_.error(where + ": " + reason + on);
}

}  // namespace wl
