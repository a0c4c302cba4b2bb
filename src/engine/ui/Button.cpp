/*
 * Runs a list of registered operations on other components when a UI element is clicked. While a
 * scene loads, each onClick entry is resolved to a receiver, an operation and an argument, and
 * bind() checks them before storing; click() later calls what was stored. The two refusal methods
 * only answer whether a player could press the button now: click() does not consult them, so a
 * caller that cares must ask first.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/data/DefinitionReader.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneValues.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRaycaster.h"

namespace wl {

namespace {

// "onClick": [{"target": PATH, "class": NAME, "op": NAME, "arg": VALUE}, ...]
void loadBindings(Component& component, const nlohmann::json& json, FieldLoadContext& context) {
    // The cast is unchecked; it holds because describe() registers this loader for Button alone.
    auto& button = static_cast<Button&>(component);
    const DefinitionErrors errors = context.errors();
    DefinitionReader list(json, "", errors);
    if (!list.expectArray("expected an array of bindings")) return;
    for (size_t i = 0; i < list.size(); ++i) {
        DefinitionReader spec = list.item(i);
        if (!spec.expectObjectWith({"target", "op"},
                                   "expected {\"target\": PATH, \"class\": NAME, \"op\": NAME}"))
            continue;
        spec.onlyKeys({"target", "class", "op", "arg"}, "a binding");
        const auto path = spec.text("target");
        const auto op = spec.text("op");
        const auto className = spec.text("class");
        // path and op are dereferenced below, so an entry with a failure must stop here. className
        // may be empty, since "class" is optional.
        if (!spec.ok()) continue;
        GameObject* target = context.resolve(*path);
        if (!target) continue;
        Component* receiver = nullptr;
        if (className) {
            const ClassInfo* info = Registry::global().find(*className);
            receiver = info ? target->getComponent(*info) : nullptr;
            if (!receiver) {
                spec.fail("class", "the target has no component '" + *className + "'");
                continue;
            }
        } else {
            // Without "class" the components are searched by operation name. The loop does not
            // stop at a match, so when two components have the operation the last one in
            // components() is taken; naming the class settles the choice.
            for (Component* c : target->components())
                if (c->classInfo() && c->classInfo()->operation(*op)) receiver = c;
            if (!receiver) {
                spec.fail("op", "no component of the target has an operation '" + *op + "'");
                continue;
            }
        }
        try {
            Value argument;
            // The operation's declared argument type decides how the JSON value is read. Without
            // "arg" the default Value goes to bind(), which refuses it if the operation needs an
            // argument.
            if (spec.has("arg")) {
                const OperationInfo& info = receiver->classInfo()->requireOperation(*op);
                argument = sceneValue(spec.value().at("arg"), info.argument, nullptr);
            }
            button.bind(*receiver, *op, argument);
        } catch (const std::exception& e) {
            // A throw from the lookup, the conversion or bind() becomes an error on this entry, so
            // the entries after it still load.
            spec.fail(e.what());
        }
    }
}

}  // namespace

void Button::describe(Registry& registry) {
    FieldInfo bindings;
    bindings.name = "onClick";
    bindings.load = loadBindings;
    registry.add<Button>("Button")
        .WL_FIELD(interactable)
        .customField(std::move(bindings))
        .op("click", &Button::click);
}

// Checks everything before the push, so a throw leaves onClick as it was. The binding keeps plain
// pointers to the target and its operation and owns neither.
void Button::bind(Component& target, const std::string& operation, Value argument) {
    if (!target.classInfo()) throw std::invalid_argument("the target's class is not registered");
    const OperationInfo& info = target.classInfo()->requireOperation(operation);
    if (info.argument == ValueType::None && !std::holds_alternative<std::monostate>(argument))
        throw std::invalid_argument(info.name + " takes no argument");
    // An Int is let through for a Float operation, so 3 is accepted where 3.0 is expected; it is
    // stored as an Int, not converted here. The reverse, a Float for an Int operation, throws.
    if (info.argument != ValueType::None && typeOf(argument) != info.argument &&
        !(info.argument == ValueType::Float && typeOf(argument) == ValueType::Int))
        throw std::invalid_argument(info.name + " takes " + typeName(info.argument));
    onClick.push_back({&target, &info, std::move(argument)});
}

void Button::click() {
    // Selected before the bindings run, so a binding that selects another object has the last
    // word.
    engine().setSelectedObject(&gameObject());
    // Copied: a binding may change the list (or switch scenes at the end of the frame).
    const std::vector<ClickBinding> bindings = onClick;
    for (const ClickBinding& b : bindings)
        engine().guarded(b.target, b.operation->name,
                         [&] { b.operation->call(*b.target, b.argument); });
}

// The first failing test gives the reason, so a hidden button that is also switched off reports
// only that it is not shown.
std::optional<std::string> Button::stateRefusal() const {
    if (!gameObject().activeInHierarchy()) return "it is not shown";
    if (!enabled()) return "the button is switched off";
    if (!interactable || !CanvasGroup::interactableAt(gameObject()))
        return "it is not interactable";
    if (!CanvasGroup::receivesRaycastsAt(gameObject())) return "a canvas group blocks it";
    return std::nullopt;
}

std::optional<std::string> Button::pressRefusal() const {
    if (auto refusal = stateRefusal()) return refusal;
    // A player presses what is on top: at the reference layout, landscape and upright, the
    // element a press at the button's centre reaches must be the button or something on it.
    for (const UiLayout& layout : {UiLayout::reference(), UiLayout::uprightReference()}) {
        // A layout that gives the button no rectangle is skipped, not counted as a refusal.
        const auto rect = layout.rectOf(gameObject());
        if (!rect) continue;
        GameObject* hit = UiRaycaster::topmostAt(layout, engine().roots(), rect->center());
        // A hit on a child, such as a label, counts as the button, and hitting nothing refuses
        // nothing. Only the centre is tried, so an element over just an edge passes.
        if (hit && !UiRaycaster::isWithin(*hit, gameObject()))
            return "another element covers it (" + hit->path() + ")" +
                   (layout.portrait() ? " on an upright screen" : "");
    }
    return std::nullopt;
}

WL_REGISTER_CLASS(Button);

}  // namespace wl
