#pragma once

#include "engine/routines/Routine.h"

namespace Korvel::Engine {

// co_await NextFrame(): resume in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

// co_await Seconds(s): resume in the first frame whose game time is s later; stands still while the
// application is paused or the time scale is 0. Always at least one frame.
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

// co_await SecondsRealtime(s): as Seconds, on unscaled time, which also runs while paused.
struct SecondsRealtime {
    float seconds;
    explicit SecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

}  // namespace Korvel::Engine
