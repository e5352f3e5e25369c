#pragma once

#include "engine/objects/ObjectRef.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/LoopType.h"

#include <cstdint>
#include <functional>

namespace Korvel::Engine {

class SequenceCore;

// The state of one tween, owned by the tween manager. Timing lives here: a position in seconds since the
// tween was created (its delay included) maps to a loop and a progress in it, eased, and handed to Apply.
// Kinds derive from it and read their start value in Capture, when the delay is over.
class TweenCore {
public:
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;

    virtual ~TweenCore() = default;

    // Settings; the factory and the Tween handle fill them before the tween starts.
    float duration = 0;  // seconds per loop, or the speed in units per second when speedBased
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = DEFAULT_EASE;
    bool speedBased = false;
    bool unscaled = false;
    bool linked = false;
    ObjectRef<Object> link;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // Bookkeeping.
    std::uint64_t id = 0;
    std::uint32_t slot = 0;
    std::int64_t createdFrame = 0;
    SequenceCore* parent = nullptr;
    bool killed = false;
    bool releaseQueued = false;

    bool IsStarted() const { return _started; }
    bool IsCompleted() const { return _completed; }
    // False once the object it is linked to has been destroyed.
    bool IsTargetAlive() const { return !linked || static_cast<bool>(link); }
    // Delay plus every loop; infinite for endless loops.
    double TotalDuration() const;

    // Standalone tweens: moves the position on by dt.
    void Advance(double dt) { Goto(_position + dt); }
    // Shows the tween at the given time since its creation; runs OnUpdate, and OnComplete on arrival at
    // the end.
    void Goto(double position);
    // Jumps to the end (of the first loop for endless ones) and completes.
    void CompleteNow();
    // Clears the completion so that a restarted sequence loop completes its members again.
    virtual void ResetCompletion() { _completed = false; }

protected:
    virtual void Capture() {}
    virtual void Apply(float eased) = 0;
    // The distance covered, for speed-based tweens.
    virtual float Distance() const { return 0; }
    // A new loop of this tween began.
    virtual void OnLoop(bool restarted) {}

private:
    void StartIfNeeded();
    bool IsForward(int loop) const { return loopType == LoopType::Restart || loop % 2 == 0; }
    void Show(int loop, double fraction, bool finished);

    double _position = 0;
    int _loop = 0;
    bool _started = false;
    bool _completed = false;
};

}  // namespace Korvel::Engine
