#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace wl {

class Registry;

// One state of an animator: on entering it the object moves (local position, rotation in
// degrees, scale: whichever the state gives) from where it is to the state's values over
// `duration` game seconds, linearly or eased in and out; `active` sets the object's own active
// flag on entry (a state that hides the object stops the animator until it is shown again).
struct AnimatorState {
    std::string name;
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> rotation;
    std::optional<glm::vec3> scale;
    std::optional<bool> active;
    float duration = 0;
    bool smooth = false;
};

// A way from one state ("*": any state) to another. It is taken when its trigger (if any) is
// set and every bool condition holds; a transition without conditions, or one marked
// afterMotion, waits until the state's motion has finished as well. Taking it consumes its
// trigger. An any-state transition does not re-enter the state the animator is already in.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::map<std::string, bool> bools;
    bool afterMotion = false;
};

// A small state machine driven by triggers and booleans, as the scene describes it:
//   "states": [{"name": "Idle"}, {"name": "Cam1", "position": [0, 3, -8], "duration": 1.5}],
//   "transitions": [{"from": "*", "to": "Cam1", "trigger": "Cam1"},
//                   {"from": "Cam2", "to": "Cam3", "when": {"Cam3B": true}}]
// The first state is the default: the animator enters it (and clears its parameters) each
// time it is enabled. It evaluates one transition and moves the object once a frame, after
// the updates, on game time times `speed`. A parameter that no transition names is an error.
// With `restoreOnDisable` the object goes back to the place, rotation and scale it had when the
// animator was enabled as soon as it is disabled (a pulse switched off does not stay half-grown).
class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    float speed = 1;
    bool restoreOnDisable = false;

    static void describe(Registry& registry);

    void SetTrigger(std::string name);
    void ResetTrigger(std::string name);
    void SetBoolTrue(std::string name);
    void SetBoolFalse(std::string name);
    void setBool(const std::string& name, bool value);
    // Enters STATE at once.
    void Play(std::string state);

    bool getBool(const std::string& name) const;
    bool isTriggerSet(const std::string& name) const;
    const std::string& currentState() const { return current_; }
    // Game seconds since the current state was entered (times speed).
    float stateTime() const { return elapsed_; }
    // Whether the current state's motion has reached its end.
    bool motionFinished() const;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    // Evaluates the transitions and advances the motion by DT (what lateUpdate does).
    void advance(float dt);

private:
    const AnimatorState* findState(const std::string& name) const;
    bool knowsTrigger(const std::string& name) const;
    bool knowsBool(const std::string& name) const;
    bool ready(const AnimatorTransition& transition) const;
    void enter(const AnimatorState& state);
    void applyMotion();
    void reportUnknown(const char* operation, const char* kind, const std::string& name) const;

    std::string current_;
    float elapsed_ = 0;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    glm::vec3 fromPosition_{0.0f}, fromRotation_{0.0f}, fromScale_{1.0f};
    glm::vec3 restPosition_{0.0f}, restRotation_{0.0f}, restScale_{1.0f};
};

}  // namespace wl
