#pragma once

#include <coroutine>
#include <cstddef>
#include <cstring>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace wl {

// What a suspended routine waits for. The routine scheduler reads it to decide when to resume.
struct RoutineWait {
    enum class Kind { Nothing, NextFrame, GameSeconds, RealSeconds, Condition, Child };
    Kind kind = Kind::Nothing;
    double seconds = 0;   // the wait's length, as asked
    double deadline = 0;  // filled in by the scheduler when the routine suspends
    long long frame = 0;  // the frame the routine suspended in (NextFrame)
    std::function<bool()> condition;
};

// Things a routine can co_await.
struct WaitSeconds {
    double seconds;
};  // game time: follows the time scale
struct WaitRealSeconds {
    double seconds;
};
struct NextFrame {};
// Waits until CONDITION returns true; it is asked once a frame. The condition may capture
// references, raw pointers and plain values only: GCC 12 destroys temporaries of a co_await
// expression twice, which is harmless only for trivially destructible objects, so this awaitable
// is one and refuses captures that are not (keep shared owners in a named local and capture a
// pointer to it).
class WaitUntil {
public:
    template <class Condition>
    requires std::is_invocable_r_v<bool, const Condition&> WaitUntil(
        Condition condition) {  // NOLINT: implicit, so that co_await WaitUntil{...} reads well
        static_assert(
            std::is_trivially_copyable_v<Condition> && std::is_trivially_destructible_v<Condition>,
            "capture references, raw pointers or plain values only");
        static_assert(sizeof(Condition) <= sizeof(storage_) &&
                          alignof(Condition) <= alignof(std::max_align_t),
                      "capture fewer values");
        std::memcpy(storage_, &condition, sizeof(Condition));
        ask_ = [](const void* stored) {
            return static_cast<bool>((*static_cast<const Condition*>(stored))());
        };
    }

    bool operator()() const { return ask_(storage_); }

private:
    alignas(std::max_align_t) unsigned char storage_[64];
    bool (*ask_)(const void*);
};

// A resumable routine: a C++20 coroutine that the engine resumes once its wait is over.
//   Routine Loading::showImages() { for (...) { co_await WaitSeconds{0.5}; ... } }
// Awaiting another Routine runs it to its end first; an exception inside it rethrows in the
// awaiting routine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Handle child;  // the routine this one awaits, while it runs
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        auto await_transform(Routine child);
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle handle() const { return handle_; }
    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

private:
    Handle handle_;
};

// Keeps the awaited child alive in the parent's frame and hands its failure to the parent.
struct ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.done(); }
    void await_suspend(Routine::Handle parent) noexcept;
    void await_resume();
};

inline auto Routine::promise_type::await_transform(Routine childRoutine) {
    return ChildAwaiter{std::move(childRoutine)};
}

}  // namespace wl
