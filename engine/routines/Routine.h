#pragma once

#include <coroutine>
#include <exception>

namespace Korvel::Engine {

struct RoutineRoot;

// A resumable sequence of steps run by the frame loop: a C++20 coroutine that returns Routine. It does
// nothing until it is started on a host (Component::StartRoutine) or awaited by another routine, which
// then runs it to its end before going on. Move-only; it owns its coroutine frame.
//
// Write routines as member functions and take their parameters by value: the frame outlives the call. GCC 12
// destroys the captures of a lambda that appears in a co_await expression twice: put such a wait in a named
// local first (`auto ready = Until([this] {...}); co_await ready;`), and never make a capturing lambda a
// coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRoot* root = nullptr;           // the started routine this one runs under
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        std::exception_ptr exception;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    // Awaiting a routine runs it nested: it starts at once and the awaiting routine resumes when it ends.
    // An exception that ends it is thrown again in the awaiting routine.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        Handle await_suspend(Handle parent) const noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.done(); }

    ChildAwaiter operator co_await() const& noexcept { return {_handle}; }
    ChildAwaiter operator co_await() const&& noexcept { return {_handle}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace Korvel::Engine
