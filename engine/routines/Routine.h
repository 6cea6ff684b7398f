#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

using RoutineId = std::uint64_t;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until, Child };
    Kind kind = Kind::None;
    double dueAt = 0.0;      // game or unscaled time, by kind
    std::int64_t frame = 0;  // frame in which the wait began: never done in that frame
    std::function<bool()> condition;
};

// A resumable routine: a C++20 coroutine started on a behaviour with startRoutine. It runs
// synchronously up to its first wait; the engine resumes it after the frame's update once the
// wait is over. Waits:
//     co_await wait::nextFrame();
//     co_await wait::seconds(2);          // game time: frozen while the time scale is 0
//     co_await wait::realSeconds(2);      // unscaled time: runs at any time scale
//     co_await wait::until([&] { return done; });
//     co_await otherRoutine();            // runs it on the same behaviour; resumes when it ends
// A wait is never over in the frame in which it began.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Behaviour* owner = nullptr;
        std::uint64_t id = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another runs it as a child on the same behaviour.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

  private:
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

namespace detail {
// Records the wait on the suspending routine, stamped with the current frame and clocks.
void beginWait(Routine::Handle h, RoutineWait::Kind kind, double seconds,
               std::function<bool()> condition);
}  // namespace detail

namespace wait {

struct Awaiter {
    RoutineWait::Kind kind;
    double seconds = 0.0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::beginWait(h, kind, seconds, std::move(condition));
    }
    void await_resume() const noexcept {}
};

inline Awaiter nextFrame() {
    return {RoutineWait::Kind::NextFrame, 0.0, {}};
}
inline Awaiter seconds(double s) {
    return {RoutineWait::Kind::GameSeconds, s, {}};
}
inline Awaiter realSeconds(double s) {
    return {RoutineWait::Kind::RealSeconds, s, {}};
}
inline Awaiter until(std::function<bool()> condition) {
    return {RoutineWait::Kind::Until, 0.0, std::move(condition)};
}
inline Awaiter whileTrue(std::function<bool()> condition) {
    return until([c = std::move(condition)] { return !c(); });
}

}  // namespace wait
}  // namespace engine
