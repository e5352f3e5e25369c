#pragma once

#include "engine/routines/Routine.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/LoopType.h"

#include <cstdint>
#include <functional>

namespace Korvel::Engine {

class Object;
class TweenCore;

// A handle of a running tween (see Tweens for the kinds). The tween belongs to the runtime and discards
// itself when it completes, is killed, or its target object is destroyed; the handle then reads as
// inactive and every call on it does nothing. Settings are meant for the frame the tween is made in: it
// starts advancing in the next frame's tween phase, on game time unless SetUpdate(true).
//
// co_await a tween to wait for its end (completion or kill).
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    // Active with its delay over.
    bool IsPlaying() const;

    Tween& SetDelay(float seconds);
    // loops: number of plays, -1 for endless; Yoyo plays every other one backwards.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Tween& SetEase(Ease ease);
    // The duration given at creation becomes a speed in units per second (not inside sequences).
    Tween& SetSpeedBased(bool speedBased = true);
    // Runs on unscaled time: through pauses and time scale 0.
    Tween& SetUpdate(bool unscaled);
    // Ends the tween, without callbacks, when that object is destroyed. Tweens of transforms and of
    // components that are colour or fill targets are linked to them already.
    Tween& SetLink(const Object& object);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    // Stops the tween; with complete it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // Seconds per loop (after the start of a speed-based tween, the computed one).
    float Duration() const;

    bool await_ready() const { return !IsActive(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(std::uint32_t slot, std::uint64_t id) : _slot(slot), _id(id) {}
    TweenCore* Core() const;

    std::uint32_t _slot = 0;
    std::uint64_t _id = 0;
};

}  // namespace Korvel::Engine
