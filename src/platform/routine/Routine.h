#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace grue {

class RoutineRunner;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Frame, Seconds, Until, EndOfFrame, Child };
    Kind kind = Kind::None;
    double wakeTime = 0.0;         // Seconds: clock time at which it wakes
    std::function<bool()> until;  // Until: checked once a frame
};

// A timed routine: a C++20 coroutine owned by a component, e.g.
//   Routine Blink() { for (;;) { Toggle(); co_await Wait::Seconds(0.5f); } }
// Awaiting another Routine runs it to its end before going on.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        RoutineRunner* runner = nullptr;
        std::uint64_t id = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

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

    Handle Release() { return std::exchange(handle_, {}); }

    // co_await of a nested routine: it runs under the same owner; the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle caller);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace Wait {

struct Awaiter {
    RoutineWait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Wakes in the next frame.
Awaiter Frame();
// Wakes in the first frame whose time has reached now + seconds (and never in this frame).
Awaiter Seconds(float seconds);
// Goes on at once if the condition holds; otherwise checks it once a frame.
Awaiter Until(std::function<bool()> condition);
// Wakes after this frame has been drawn (screen capture).
Awaiter EndOfFrame();

}  // namespace Wait

}  // namespace grue
