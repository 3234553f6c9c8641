#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;

// A timed routine: a coroutine member function of a behaviour (`engine::Routine Name(args)`), started with
// `StartRoutine`. Its body runs synchronously up to the first wait. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

    // `co_await Other(...)` inside a routine: runs the other routine and resumes when it has finished.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine, for StopRoutine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { Running, Seconds, Realtime, NextFrame, EndOfFrame, FixedStep, Until, Child };

// What a routine waits for; built by the wait functions below.
struct WaitRequest {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Scaled game time; a wait of 0 resumes in the next frame.
inline WaitRequest Wait(double seconds) { return {WaitKind::Seconds, seconds, {}}; }
// Unscaled time.
inline WaitRequest WaitRealtime(double seconds) { return {WaitKind::Realtime, seconds, {}}; }
inline WaitRequest NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// After this frame has been rendered.
inline WaitRequest EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// After the next fixed step's physics.
inline WaitRequest FixedStep() { return {WaitKind::FixedStep, 0, {}}; }
// Checked once a frame after Update.
inline WaitRequest WaitUntil(std::function<bool()> predicate) { return {WaitKind::Until, 0, std::move(predicate)}; }
inline WaitRequest WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

}  // namespace engine
