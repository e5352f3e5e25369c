#pragma once

#include "engine/routines/Routine.h"

#include <functional>

namespace Korvel::Engine {

// A wait that is over on the first frame on which its condition holds: at once when it holds already,
// otherwise it is checked in every later routine phase. Properties return it (a singleton's WaitInit);
// routines co_await it. Keep it in a named local when its condition is a capturing lambda (see Routine).
class WaitCondition {
public:
    explicit WaitCondition(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

    bool IsOver() const { return _isOver && _isOver(); }

    bool await_ready() const { return IsOver(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> _isOver;
};

// Over once the condition is true.
inline WaitCondition Until(std::function<bool()> condition) {
    return WaitCondition(std::move(condition));
}
// Over once the condition is false.
inline WaitCondition While(std::function<bool()> condition) {
    return WaitCondition([condition = std::move(condition)] { return !condition(); });
}

}  // namespace Korvel::Engine
