#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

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
void loadBindings(Component& component, const nlohmann::json& list, FieldLoadContext& context) {
    auto& button = static_cast<Button&>(component);
    if (!list.is_array()) return context.fail("expected an array of bindings");
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& spec = list[i];
        const std::string at = "/" + std::to_string(i);
        if (!spec.is_object() || !spec.contains("target") || !spec["target"].is_string() ||
            !spec.contains("op") || !spec["op"].is_string()) {
            context.fail("expected {\"target\": PATH, \"class\": NAME, \"op\": NAME}", at);
            continue;
        }
        GameObject* target = context.resolve(spec["target"].get<std::string>());
        if (!target) continue;
        const std::string op = spec["op"].get<std::string>();
        Component* receiver = nullptr;
        if (spec.contains("class")) {
            const ClassInfo* info = Registry::global().find(spec.value("class", std::string()));
            receiver = info ? target->getComponent(*info) : nullptr;
            if (!receiver) {
                context.fail(
                    "the target has no component '" + spec.value("class", std::string()) + "'",
                    at + "/class");
                continue;
            }
        } else {
            for (Component* c : target->components())
                if (c->classInfo() && c->classInfo()->operation(op)) receiver = c;
            if (!receiver) {
                context.fail("no component of the target has an operation '" + op + "'",
                             at + "/op");
                continue;
            }
        }
        try {
            Value argument;
            if (spec.contains("arg")) {
                const OperationInfo& info = receiver->classInfo()->requireOperation(op);
                argument = sceneValue(spec["arg"], info.argument, nullptr);
            }
            button.bind(*receiver, op, argument);
        } catch (const std::exception& e) {
            context.fail(e.what(), at);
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

void Button::bind(Component& target, const std::string& operation, Value argument) {
    if (!target.classInfo()) throw std::invalid_argument("the target's class is not registered");
    const OperationInfo& info = target.classInfo()->requireOperation(operation);
    if (info.argument == ValueType::None && !std::holds_alternative<std::monostate>(argument))
        throw std::invalid_argument(info.name + " takes no argument");
    if (info.argument != ValueType::None && typeOf(argument) != info.argument &&
        !(info.argument == ValueType::Float && typeOf(argument) == ValueType::Int))
        throw std::invalid_argument(info.name + " takes " + typeName(info.argument));
    onClick.push_back({&target, &info, std::move(argument)});
}

void Button::click() {
    engine().setSelectedObject(&gameObject());
    // Copied: a binding may change the list (or switch scenes at the end of the frame).
    const std::vector<ClickBinding> bindings = onClick;
    for (const ClickBinding& b : bindings)
        engine().guarded(b.target, b.operation->name,
                         [&] { b.operation->call(*b.target, b.argument); });
}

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
    // A player presses what is on top: at the reference layout, the element a press at the
    // button's centre reaches must be the button or something on it.
    const UiLayout layout = UiLayout::reference();
    if (const auto rect = layout.rectOf(gameObject())) {
        GameObject* hit = UiRaycaster::topmostAt(layout, engine().roots(), rect->center());
        if (hit && !UiRaycaster::isWithin(*hit, gameObject()))
            return "another element covers it (" + hit->path() + ")";
    }
    return std::nullopt;
}

WL_REGISTER_CLASS(Button);

}  // namespace wl
