/*
 * Passes control between nested coroutines by symmetric transfer, so one resume of the innermost
 * routine can carry on through its awaiting routines, and an exception climbs one await_resume at
 * a time.
 */
#include "engine/routines/Routine.h"

namespace Korvel::Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    std::coroutine_handle<> continuation = finished.promise().continuation;
    return continuation ? continuation : std::noop_coroutine();
}

Routine::Handle Routine::ChildAwaiter::await_suspend(Handle parent) const noexcept {
    // RoutineScheduler::Suspend finds the root through the promise of whichever routine waits, so
    // the child needs it before it runs.
    child.promise().root = parent.promise().root;
    child.promise().continuation = parent;
    return child;
}

void Routine::ChildAwaiter::await_resume() const {
    // A default Routine gives a null child, which await_ready lets straight through to here.
    if (child && child.promise().exception)
        std::rethrow_exception(child.promise().exception);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle)
            _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

}  // namespace Korvel::Engine
