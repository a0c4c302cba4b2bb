/*
 * Carries out the component side of lifecycle and scheduling. Switching a component on or off is
 * passed to its GameObject, which runs the hooks, while delayed calls and routines go to the
 * engine's schedulers. The engine is reached through object_, so those calls need a component that
 * is already attached.
 */
#include "engine/object/Component.h"

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassInfo.h"
#include "engine/registry/FieldTraits.h"
#include "engine/runtime/Engine.h"

namespace wl {

Component::~Component() = default;

Engine& Component::engine() const {
    return object_->engine();
}

std::string Component::className() const {
    return class_ ? class_->name : detail::demangledName(typeid(*this));
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Off the live, active tree only the flag changes; hierarchyActivityChanged() reads it when
    // the object becomes active.
    if (!object_ || !object_->live() || !object_->activeInHierarchy()) return;
    if (enabled)
        object_->activateComponent(*this);
    else
        object_->deactivateComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->live() && object_->activeInHierarchy();
}

// Checks the name at the time of the request, so an unregistered class or an operation with an
// argument throws to the caller at once, not after the delay.
const OperationInfo& Component::requireCallable(std::string_view operation) const {
    if (!class_)
        throw std::invalid_argument(className() + " is not registered; it has no operations");
    const OperationInfo& info = class_->requireOperation(operation);
    if (info.argument != ValueType::None)
        throw std::invalid_argument(class_->name + "." + info.name +
                                    " takes an argument and cannot be called by name");
    return info;
}

void Component::invoke(std::string_view operation, double delay, Clock clock) {
    engine().delayedCalls().schedule(*this, requireCallable(operation), delay, -1, clock);
}

void Component::invokeRepeating(std::string_view operation, double first, double period,
                                Clock clock) {
    engine().delayedCalls().schedule(*this, requireCallable(operation), first, period, clock);
}

void Component::cancelInvoke() {
    engine().delayedCalls().cancel(*this);
}

void Component::cancelInvoke(std::string_view operation) {
    // The name does not go through requireCallable() here, so an unregistered class does not throw
    // as it does in invoke().
    engine().delayedCalls().cancel(*this, std::string(operation));
}

bool Component::isInvoking(std::string_view operation) const {
    return engine().delayedCalls().pending(*this, std::string(operation));
}

RoutineId Component::startRoutine(Routine routine, std::string_view label) {
    return engine().routines().start(this, std::move(routine), std::string(label));
}

void Component::startRoutineByName(std::string_view registeredRoutine) {
    const OperationInfo& info = requireCallable(registeredRoutine);
    if (!info.isRoutine)
        throw std::invalid_argument(class_->name + "." + info.name + " is not a routine");
    // The empty argument is enough because requireCallable() has refused operations that take one.
    info.call(*this, {});
}

void Component::stopRoutine(RoutineId id) {
    engine().routines().stop(id);
}

void Component::stopAllRoutines() {
    engine().routines().stopOwner(this);
}

}  // namespace wl
