/*
 * Keeps progress, done flag and callbacks in a state shared by copies of an operation, so that
 * completion through the producer's copy reaches callers and waiting routines.
 */
#include "engine/scenes/AsyncOperation.h"

#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

namespace Korvel::Engine {

AsyncOperation::AsyncOperation() : _state(std::make_shared<State>()) {}

AsyncOperation AsyncOperation::Completed() {
    AsyncOperation operation;
    operation.Complete();
    return operation;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) const {
    if (!callback)
        return;
    if (_state->done) {
        callback();
    } else {
        _state->callbacks.push_back(std::move(callback));
    }
}

void AsyncOperation::SetProgress(float progress) const {
    // The current progress is the lower bound, so it cannot fall back: at 0.5, a report of 0.2
    // leaves 0.5.
    if (!_state->done)
        _state->progress = std::clamp(progress, _state->progress, 1.0f);
}

void AsyncOperation::Complete() const {
    if (_state->done)
        return;
    _state->progress = 1;
    _state->done = true;
    std::vector<std::function<void()>> callbacks;
    // Swapped out after done is set: a callback that registers another runs it at once, and the
    // vector being looped over stays unchanged.
    callbacks.swap(_state->callbacks);
    for (auto& callback : callbacks)
        callback();
}

void AsyncOperation::await_suspend(Routine::Handle waiting) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Operation;
    // The wait holds this object's address, so the object must outlive the suspension.
    wait.target = this;
    RoutineScheduler::Suspend(waiting, wait);
}

}  // namespace Korvel::Engine
