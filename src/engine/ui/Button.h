#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/registry/Value.h"

namespace wl {

class Registry;
struct OperationInfo;

// One operation a click runs, with its argument (set on the button in the scene).
struct ClickBinding {
    Component* target = nullptr;
    const OperationInfo* operation = nullptr;
    Value argument;
};

// A clickable UI element. A click makes it the current selection, then runs its bindings in
// order; a failing binding is logged and the rest still run.
class Button : public Component {
public:
    bool interactable = true;
    std::vector<ClickBinding> onClick;

    static void describe(Registry& registry);

    void click();
    // Why a player could not press it now ("not shown", "not interactable", covered by another
    // element at the 1280x720 reference layout, ...), if so.
    std::optional<std::string> pressRefusal() const;
    // The part of pressRefusal() that does not depend on the layout: shown, switched on,
    // interactable, reachable through its canvas groups.
    std::optional<std::string> stateRefusal() const;
    // Whether a pointer is down on it now (pedals read this).
    bool held() const { return held_; }
    void setHeld(bool held) { held_ = held; }
    // Adds a binding of TARGET's registered operation; throws std::invalid_argument.
    void bind(Component& target, const std::string& operation, Value argument = {});

private:
    bool held_ = false;
};

}  // namespace wl
