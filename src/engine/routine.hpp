#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// What a suspended frame routine waits for.
struct WaitState {
    enum class Kind { None, NextFrame, Seconds, EndOfFrame, Until };
    Kind kind = Kind::None;
    double until = 0;                 // Seconds: scaled time at which to resume
    int64_t suspendedFrame = 0;       // resumes no earlier than the next frame (except EndOfFrame)
    std::function<bool()> predicate;  // Until
};

class Engine;

// A frame routine: a C++20 coroutine started by a component (Component::StartRoutine), resumed
// by the engine once its wait is over, and ended with its object.
//
//   engine::Routine Blink() {
//       co_await engine::Wait::Seconds(0.5f);
//       ...
//   }
class Routine {
  public:
    struct promise_type {
        WaitState wait;
        Engine* engine = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine, so its owner can stop it. 0 names no routine.
using RoutineId = uint64_t;

namespace detail {

struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace detail

// The things a routine can wait for.
struct Wait {
    // Game seconds (scaled by the time scale). Resumes in the frame routines step of the first
    // frame in which at least `seconds` of scaled time have passed, never in the same frame.
    static detail::WaitAwaiter Seconds(float seconds);
    // The next frame's routine step.
    static detail::WaitAwaiter NextFrame();
    // The end of the current frame, after every Update, tween step and LateUpdate.
    static detail::WaitAwaiter EndOfFrame();
    // Checked once per frame in the routine step, from the next frame on.
    static detail::WaitAwaiter Until(std::function<bool()> predicate);
};

}  // namespace engine
