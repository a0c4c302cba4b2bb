/*
 * Records in the promise what each co_await waits for and suspends, leaving the decision to resume
 * to whoever reads that record. Routine owns its coroutine frame alone, so moving hands the frame
 * over and destruction frees it.
 */
#include "engine/schedule/Routine.h"

namespace wl {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = {RoutineWait::Kind::GameSeconds, w.seconds, 0, 0, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = {RoutineWait::Kind::RealSeconds, w.seconds, 0, 0, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {RoutineWait::Kind::NextFrame, 0, 0, 0, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = {RoutineWait::Kind::Condition, 0, 0, 0, [w] { return w(); }};
    return {};
}

void ChildAwaiter::await_suspend(Routine::Handle parent) noexcept {
    parent.promise().wait = {RoutineWait::Kind::Child, 0, 0, 0, {}};
    parent.promise().child = child.handle();
}

void ChildAwaiter::await_resume() {
    // Also reached without suspending when the child was already done, so its stored error still
    // surfaces. An empty routine counts as done and has no promise to read.
    if (child.valid() && child.handle().promise().error)
        std::rethrow_exception(child.handle().promise().error);
}

}  // namespace wl
