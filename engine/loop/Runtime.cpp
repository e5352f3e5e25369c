/*
 * Runs the frame loop around one shared Time::State. The constructor publishes the instance in
 * g_current and builds the subsystems, Step drives them in a fixed order, and the destructor
 * empties them before freeing them. Within a frame AdvanceClock comes first, so hooks and
 * callbacks see the new times, and RunFixedSteps then spends the scaled delta in fixed portions.
 */
#include "engine/loop/Runtime.h"

#include "engine/objects/Lifecycle.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scenes/SceneSet.h"
#include "engine/tweens/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Korvel::Engine {
namespace {

Runtime* g_current = nullptr;

// The fixed step is a float and frame times are doubles: 1/60 s differs in the two by a few nanoseconds.
constexpr double FIXED_STEP_TOLERANCE = 1e-6;

// Clears the flag on leaving the scope, also when an exception escapes the frame; otherwise each
// later Step would be refused as reentrant.
class FrameScope {
public:
    explicit FrameScope(bool& inFrame) : _inFrame(inFrame) { _inFrame = true; }
    ~FrameScope() { _inFrame = false; }

private:
    bool& _inFrame;
};

}  // namespace

Runtime::Runtime() {
    if (g_current)
        throw std::logic_error("A Runtime exists already; there is one per process");
    // Set before the subsystems are built, so Current() already works inside their constructors.
    g_current = this;
    _lifecycle = std::make_unique<Lifecycle>();
    _tweens = std::make_unique<TweenManager>(_time);
    // The scheduler is constructed with the tween manager, so tweens are created before it and
    // destroyed after it.
    _routines = std::make_unique<RoutineScheduler>(_time, *_tweens);
    _scenes = std::make_unique<SceneSet>();
}

Runtime::~Runtime() {
    // Objects go first, with their hooks, while routines, tweens and Current() still work for them.
    _scenes->UnloadEverything();
    _lifecycle->FlushDestroys();
    _routines->StopAll();
    _tweens->KillAll();
    _scenes.reset();
    _routines.reset();
    _tweens.reset();
    _lifecycle.reset();
    g_current = nullptr;
}

Runtime& Runtime::Current() {
    if (!g_current)
        throw std::logic_error("No Runtime is running");
    return *g_current;
}

Runtime* Runtime::TryCurrent() {
    return g_current;
}

Connection Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    // The phase's value is the index into _hooks, so the array's size must cover every FramePhase.
    return _hooks[static_cast<std::size_t>(phase)].Add(std::move(hook));
}

void Runtime::Step(double unscaledDelta) {
    if (_inFrame)
        throw std::logic_error("Runtime::Step is not reentrant");
    FrameScope frame(_inFrame);
    AdvanceClock(unscaledDelta);
    _hooks[static_cast<std::size_t>(FramePhase::PlatformEvents)].Invoke();
    _lifecycle->RunStarts();
    RunFixedSteps();
    _lifecycle->RunUpdates();
    _routines->ResumeWaiting();
    _tweens->Update();
    _lifecycle->RunLateUpdates();
    _hooks[static_cast<std::size_t>(FramePhase::AfterLateUpdate)].Invoke();
    _hooks[static_cast<std::size_t>(FramePhase::Render)].Invoke();
    _lifecycle->FlushDestroys();
    _scenes->ProcessPending();
    _lifecycle->FlushDestroys();  // what the scene switch destroyed in Awake or OnDestroy
    _hooks[static_cast<std::size_t>(FramePhase::EndOfFrame)].Invoke();
}

void Runtime::AdvanceClock(double unscaledDelta) {
    // The negated test catches NaN along with negatives. A NaN or infinity let through would stay
    // in the running totals for good.
    if (!(unscaledDelta >= 0) || !std::isfinite(unscaledDelta))
        unscaledDelta = 0;
    ++_time.frameCount;
    _time.unscaledDeltaTime = unscaledDelta;
    _time.unscaledTime += unscaledDelta;
    _time.realtimeSinceStartup += unscaledDelta;
    // The cap touches game time alone: a 1 s frame at scale 2 gives a deltaTime of about 0.667,
    // while the unscaled totals grow by 1.
    double scaled =
        _paused ? 0.0 : std::min<double>(unscaledDelta, Time::MAXIMUM_DELTA_TIME) * _time.timeScale;
    _time.deltaTime = scaled;
    _time.gameTime += scaled;
}

void Runtime::RunFixedSteps() {
    // A zero step would take nothing off the accumulator, so it turns fixed updates off instead.
    if (_time.fixedDeltaTime <= 0)
        return;
    _time.fixedAccumulator += _time.deltaTime;
    int steps = 0;
    // While this is set, Time::DeltaTime returns the fixed step.
    _time.inFixedStep = true;
    // With a 0.02 s step, a 0.05 s frame runs two steps and leaves 0.01 s for the next frame. The
    // tolerance can leave the accumulator slightly below zero, which later frames make up.
    while (_time.fixedAccumulator + FIXED_STEP_TOLERANCE >= _time.fixedDeltaTime &&
           steps < MAX_FIXED_STEPS_PER_FRAME) {
        _time.fixedAccumulator -= _time.fixedDeltaTime;
        _lifecycle->RunFixedUpdates();
        ++steps;
    }
    _time.inFixedStep = false;
    // A backlog beyond the cap is dropped rather than carried into later frames.
    if (steps == MAX_FIXED_STEPS_PER_FRAME)
        _time.fixedAccumulator = 0;
}

void Runtime::SetPaused(bool paused) {
    if (_paused == paused)
        return;
    // Changed before the callbacks run, so they read the new state from IsPaused, and a repeated
    // SetPaused with the same value returns at once.
    _paused = paused;
    _lifecycle->SendApplicationPause(paused);
}

void Runtime::SetFocus(bool focused) {
    if (_focused == focused)
        return;
    _focused = focused;
    _lifecycle->SendApplicationFocus(focused);
}

void Runtime::Quit() {
    if (_quitting)
        return;
    _lifecycle->SendApplicationQuit();
    _quitting = true;
}

}  // namespace Korvel::Engine
