/*
 * Loads an animator's states and transitions from scene JSON, then each frame takes at most one
 * transition and blends the object's transform toward the current state's values. Loading checks
 * all names, so the frame code can look states up by name. Callers only set triggers and bools or
 * call Play; advance() reads those parameters through ready(), switches state with enter() and
 * moves the object with applyMotion(). enter() records the starting transform that applyMotion()
 * blends from, so it has to run before any motion of a new state.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/DefinitionReader.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"

namespace wl {

namespace {

// Reserved for the "from" of a transition; loadStates rejects it as a state name, so the two
// cannot be confused.
constexpr const char* kAnyState = "*";
constexpr double kMaxDuration = 24 * 3600;  // seconds; a state longer than a day is a mistake

using Need = DefinitionReader::Need;

// The cast is unchecked: C must be an Animator, which holds for the callbacks below because they
// belong to fields registered for that class.
Animator& animatorOf(Component& c) {
    return static_cast<Animator&>(c);
}

// "states": [{"name": N, "position": [x,y,z], "rotation": [...], "scale": [...],
//             "active": B, "duration": S, "ease": "linear"|"smooth"} or "N", ...]
std::optional<AnimatorState> readState(DefinitionReader& spec) {
    // A plain string gives a state that moves nothing and has duration 0, so its motion counts as
    // finished as soon as it is entered.
    AnimatorState state;
    if (spec.value().is_string()) {
        state.name = spec.value().get<std::string>();
        return state;
    }
    if (!spec.expectObjectWith({"name"}, "expected a state name or {\"name\": NAME, ...}"))
        return std::nullopt;
    spec.onlyKeys({"name", "position", "rotation", "scale", "active", "duration", "ease"},
                  "a state");
    // Values that cannot be read fall back to defaults so that the remaining keys are still looked
    // at; the ok() test at the end decides whether the state is kept.
    state.name = spec.text("name").value_or("");
    state.position = spec.vec3("position");
    state.rotation = spec.vec3("rotation");
    state.scale = spec.vec3("scale");
    state.active = spec.boolean("active");
    state.duration = spec.number("duration", Need::Optional, {0, kMaxDuration}).value_or(0);
    state.smooth = spec.choice("ease", {"linear", "smooth"}).value_or("linear") == "smooth";
    if (!spec.ok()) return std::nullopt;
    return state;
}

void loadStates(Component& component, const nlohmann::json& json, FieldLoadContext& context) {
    Animator& animator = animatorOf(component);
    const DefinitionErrors errors = context.errors();
    DefinitionReader list(json, "", errors);
    if (!list.expectArray("expected an array of states")) return;
    // Cleared only after the array check, so JSON of the wrong shape leaves the earlier states in
    // place.
    animator.states.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        DefinitionReader spec = list.item(i);
        auto state = readState(spec);
        if (!state) continue;
        // An empty current_ means that no state has been entered yet, so a state may not have an
        // empty name.
        if (state->name.empty() || state->name == kAnyState) {
            spec.fail("a state needs a name other than \"\" and \"*\"");
            continue;
        }
        // States are found by name and the first match wins, so a second one of the same name
        // could never be reached. The first is kept.
        const bool duplicate =
            std::any_of(animator.states.begin(), animator.states.end(),
                        [&](const AnimatorState& s) { return s.name == state->name; });
        if (duplicate) {
            spec.fail("a second state named '" + state->name + "'");
            continue;
        }
        animator.states.push_back(std::move(*state));
    }
}

// "transitions": [{"from": STATE|"*", "to": STATE, "trigger": NAME, "when": {NAME: B, ...},
//                  "afterMotion": B}, ...]
// Scene fields load in key order, so "states" is already there to check the names against.
void loadTransitions(Component& component, const nlohmann::json& json, FieldLoadContext& context) {
    Animator& animator = animatorOf(component);
    // Looks at the states as loaded so far, so a transition loaded before its states would be
    // refused.
    auto isState = [&](const std::string& name) {
        return std::any_of(animator.states.begin(), animator.states.end(),
                           [&](const AnimatorState& s) { return s.name == name; });
    };
    const DefinitionErrors errors = context.errors();
    DefinitionReader list(json, "", errors);
    if (!list.expectArray("expected an array of transitions")) return;
    animator.transitions.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        DefinitionReader spec = list.item(i);
        if (!spec.expectObjectWith({"from", "to"},
                                   "expected {\"from\": STATE or \"*\", \"to\": STATE, ...}"))
            continue;
        spec.onlyKeys({"from", "to", "trigger", "when", "afterMotion"}, "a transition");
        AnimatorTransition t;
        // If "from" cannot be read, the fallback skips the name check and no second message about
        // a missing state is added.
        t.from = spec.text("from").value_or(kAnyState);
        if (t.from != kAnyState && !isState(t.from))
            spec.fail("from", "no state named '" + t.from + "'");
        if (auto to = spec.text("to")) {
            t.to = *to;
            if (!isState(t.to)) spec.fail("to", "no state named '" + t.to + "'");
        }
        t.trigger =
            spec.text("trigger", Need::Optional, DefinitionReader::Text::NonEmpty).value_or("");
        // One unreadable condition drops the whole transition. Keeping it with fewer conditions
        // would let it fire when the scene did not ask for it.
        if (auto when = spec.member("when")) {
            if (when->expectObject("expected {\"BoolName\": true or false, ...}"))
                for (const auto& [name, wanted] : when->value().items())
                    if (auto value = when->boolean(name)) t.bools[name] = *value;
            if (!when->ok()) continue;
        }
        t.afterMotion = spec.boolean("afterMotion").value_or(false);
        if (spec.ok()) animator.transitions.push_back(std::move(t));
    }
}

// Builds the text shown for a transition, such as "* -> Cam1 (Cam1)" for a trigger, "A -> B (Go,
// Open=false)" for a trigger with a bool that must be false, and "A -> B (after motion)" for one
// without conditions, which waits for the motion just as a marked one does.
std::string describeTransition(const AnimatorTransition& t) {
    std::string text = t.from + " -> " + t.to;
    std::string conditions = t.trigger;
    for (const auto& [name, value] : t.bools)
        conditions += (conditions.empty() ? "" : ", ") + name + (value ? "" : "=false");
    if (t.afterMotion || (t.trigger.empty() && t.bools.empty()))
        conditions += std::string(conditions.empty() ? "" : ", ") + "after motion";
    return text + " (" + conditions + ")";
}

}  // namespace

// Both lists load from JSON objects but read back as one string per entry: a state's name or a
// transition's summary. They are read-only otherwise, so loading is the way the registry fills
// them.
void Animator::describe(Registry& registry) {
    FieldInfo statesField = readOnlyField("states", ValueType::String);
    statesField.isArray = true;
    statesField.size = [](Component& c) { return animatorOf(c).states.size(); };
    statesField.get = [](Component& c, size_t i) {
        const auto& states = animatorOf(c).states;
        if (i >= states.size()) throw std::out_of_range("no state " + std::to_string(i));
        return Value(states[i].name);
    };
    statesField.load = loadStates;

    FieldInfo transitionsField = readOnlyField("transitions", ValueType::String);
    transitionsField.isArray = true;
    transitionsField.size = [](Component& c) { return animatorOf(c).transitions.size(); };
    transitionsField.get = [](Component& c, size_t i) {
        const auto& transitions = animatorOf(c).transitions;
        if (i >= transitions.size()) throw std::out_of_range("no transition " + std::to_string(i));
        return Value(describeTransition(transitions[i]));
    };
    transitionsField.load = loadTransitions;

    registry.add<Animator>("Animator")
        .customField(std::move(statesField))
        .customField(std::move(transitionsField))
        .readOnly("currentState", &Animator::currentState)
        .readOnly("stateTime", &Animator::stateTime)
        .WL_FIELD(speed)
        .WL_FIELD(restoreOnDisable)
        .op("SetTrigger", &Animator::SetTrigger)
        .op("ResetTrigger", &Animator::ResetTrigger)
        .op("SetBoolTrue", &Animator::SetBoolTrue)
        .op("SetBoolFalse", &Animator::SetBoolFalse)
        .op("Play", &Animator::Play);
}

// The pointer refers into the states vector and is valid only until that vector changes. Null
// means there is no such state.
const AnimatorState* Animator::findState(const std::string& name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Parameters are not declared anywhere: a trigger or bool exists because some transition names it.
// This is how a misspelt name in SetTrigger or setBool is noticed.
bool Animator::knowsTrigger(const std::string& name) const {
    return std::any_of(transitions.begin(), transitions.end(),
                       [&](const AnimatorTransition& t) { return t.trigger == name; });
}

bool Animator::knowsBool(const std::string& name) const {
    return std::any_of(transitions.begin(), transitions.end(),
                       [&](const AnimatorTransition& t) { return t.bools.count(name) > 0; });
}

// Logs and returns, so a call with an unknown name changes nothing and does not interrupt the
// caller.
void Animator::reportUnknown(const char* operation, const char* kind,
                             const std::string& name) const {
    engine().log().error(std::string("Animator.") + operation + ": no " + kind + " named '" + name +
                         "' (on " + gameObject().path() + ")");
}

void Animator::SetTrigger(std::string name) {
    if (!knowsTrigger(name)) return reportUnknown("SetTrigger", "trigger", name);
    // A trigger is set when its name is in the map, and it stays there until a transition uses it,
    // ResetTrigger removes it or the animator is enabled again.
    triggers_[name] = true;
}

void Animator::ResetTrigger(std::string name) {
    if (!knowsTrigger(name)) return reportUnknown("ResetTrigger", "trigger", name);
    triggers_.erase(name);
}

void Animator::SetBoolTrue(std::string name) {
    setBool(name, true);
}

void Animator::SetBoolFalse(std::string name) {
    setBool(name, false);
}

// Unlike a trigger, a bool is not consumed by a transition; it keeps its value until it is set
// again or onEnable clears it.
void Animator::setBool(const std::string& name, bool value) {
    if (!knowsBool(name))
        return reportUnknown(value ? "SetBoolTrue" : "SetBoolFalse", "bool", name);
    bools_[name] = value;
}

// A bool that was never set reads as false, so a condition such as {"Open": false} holds from the
// start.
bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::isTriggerSet(const std::string& name) const {
    return triggers_.count(name) > 0;
}

// Skips the transitions and their conditions, and restarts the motion even if STATE is the current
// one. Triggers already set remain set.
void Animator::Play(std::string state) {
    const AnimatorState* found = findState(state);
    if (!found) {
        engine().log().error("Animator.Play: no state named '" + state + "' (on " +
                             gameObject().path() + ")");
        return;
    }
    enter(*found);
}

// True when there is no current state, and at once for a state of duration 0. An unconditional
// chain of such states therefore advances one state per frame.
bool Animator::motionFinished() const {
    const AnimatorState* state = findState(current_);
    return !state || elapsed_ >= state->duration;
}

// The rest pose is taken before the first state is entered, because a first state without duration
// overwrites the transform immediately. Parameters set while the animator was disabled are lost
// here.
void Animator::onEnable() {
    restPosition_ = gameObject().transform.position;
    restRotation_ = gameObject().transform.rotation;
    restScale_ = gameObject().transform.scale;
    bools_.clear();
    triggers_.clear();
    current_.clear();
    if (!states.empty()) enter(states.front());
}

void Animator::onDisable() {
    if (!restoreOnDisable) return;
    Transform& transform = gameObject().transform;
    transform.position = restPosition_;
    transform.rotation = restRotation_;
    transform.scale = restScale_;
}

void Animator::lateUpdate() {
    advance(static_cast<float>(engine().time().deltaTime));
}

// Tells whether T can be taken now, without changing anything; advance() consumes the trigger.
bool Animator::ready(const AnimatorTransition& t) const {
    if (t.from == kAnyState) {
        // Without this test an any-state transition whose bools stay true would re-enter its
        // target every frame and hold its motion at the start.
        if (t.to == current_) return false;
    } else if (t.from != current_) {
        return false;
    }
    if (!t.trigger.empty() && !isTriggerSet(t.trigger)) return false;
    for (const auto& [name, wanted] : t.bools)
        if (getBool(name) != wanted) return false;
    const bool unconditional = t.trigger.empty() && t.bools.empty();
    if ((t.afterMotion || unconditional) && !motionFinished()) return false;
    return true;
}

// The order of the transitions is their priority: the first one that is ready is taken and the
// rest wait for a later frame.
void Animator::advance(float dt) {
    if (states.empty()) return;
    // Covers states that were filled in after the animator was enabled, when onEnable had nothing
    // to enter.
    if (current_.empty()) enter(states.front());
    for (const AnimatorTransition& t : transitions) {
        if (!ready(t)) continue;
        // Only the trigger of the transition taken is used up; other triggers stay set and may
        // fire in a later frame.
        if (!t.trigger.empty()) triggers_.erase(t.trigger);
        // T.to must name an existing state. loadTransitions keeps only such transitions, and code
        // that fills the public vectors directly has to keep the same rule.
        enter(*findState(t.to));
        // A state that hides its object ends the step here, before any time is added to its
        // motion.
        if (!gameObject().activeSelf()) return;
        break;
    }
    // A new state already receives this frame's time. Negative time or speed counts as 0, so
    // motion never runs backwards; at speed 0 it stands still while transitions are still
    // evaluated.
    elapsed_ += std::max(0.0f, dt) * std::max(0.0f, speed);
    applyMotion();
}

// Motion starts from wherever the object is now, even halfway through another state's motion, so
// an interrupted move does not jump.
void Animator::enter(const AnimatorState& state) {
    current_ = state.name;
    elapsed_ = 0;
    fromPosition_ = gameObject().transform.position;
    fromRotation_ = gameObject().transform.rotation;
    fromScale_ = gameObject().transform.scale;
    // current_ and the starting values must be set by now, since applyMotion() uses them. A state
    // without duration shows its values before the active flag changes.
    if (state.duration <= 0) applyMotion();
    if (state.active) gameObject().setActive(*state.active);
}

// Computes the pose from the stored start and the elapsed time rather than adding to the last
// pose, so errors do not build up over frames. Values the state does not give are left untouched
// for other code to drive.
void Animator::applyMotion() {
    const AnimatorState* state = findState(current_);
    if (!state) return;
    float t = state->duration > 0 ? std::min(1.0f, elapsed_ / state->duration) : 1.0f;
    // Smoothstep, slow at both ends: a quarter of the time gives 0.0625 * 2.5 = 0.156 of the way,
    // and half the time gives exactly half.
    if (state->smooth) t = t * t * (3 - 2 * t);
    Transform& transform = gameObject().transform;
    auto mix = [t](const glm::vec3& a, const glm::vec3& b) { return a + (b - a) * t; };
    if (state->position) transform.position = mix(fromPosition_, *state->position);
    // Angles are mixed as plain numbers, not along the shortest turn: from 350 to 10 degrees the
    // halfway point is 180.
    if (state->rotation) transform.rotation = mix(fromRotation_, *state->rotation);
    if (state->scale) transform.scale = mix(fromScale_, *state->scale);
}

WL_REGISTER_CLASS(Animator);

}  // namespace wl
