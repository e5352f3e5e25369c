#pragma once

#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Korvel::Engine {

// The progress of a background operation (a scene load or unload). Copies share one state. Routines can
// co_await it; completion callbacks run when it completes, or at once when it already has.
class AsyncOperation {
public:
    // A new pending operation; its producer advances it.
    AsyncOperation();
    // An operation that is already over, for requests that had nothing to do.
    static AsyncOperation Completed();

    float Progress() const { return _state->progress; }
    bool IsDone() const { return _state->done; }
    void OnCompleted(std::function<void()> callback) const;

    // Producer side.
    void SetProgress(float progress) const;
    void Complete() const;

    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}

private:
    struct State {
        float progress = 0;
        bool done = false;
        std::vector<std::function<void()>> callbacks;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Korvel::Engine
