#pragma once

#include "engine/loop/FramePhase.h"
#include "engine/loop/HookList.h"
#include "engine/loop/Time.h"

#include <array>
#include <functional>
#include <memory>

namespace Korvel::Engine {

class Lifecycle;
class RoutineScheduler;
class SceneSet;
class TweenManager;

// The engine's frame loop and the owner of everything that lives in it: scenes with their objects,
// running routines and tweens, and the frame clock. One per process (tests make a fresh one per test);
// Runtime::Current() is what the engine's statics (Time, SceneManager, Object::FindObjectOfType) use.
//
// Step runs one frame: platform-event hooks, Start for new components, fixed steps, Update, routines,
// tweens, LateUpdate, the AfterLateUpdate and Render hooks, deferred destroys and scene switches, and the
// EndOfFrame hooks.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime; std::logic_error when there is none.
    static Runtime& Current();
    static Runtime* TryCurrent();

    // Runs one frame that lasted unscaledDelta seconds (negative or NaN reads as 0). Not reentrant.
    void Step(double unscaledDelta);

    Connection AddFrameHook(FramePhase phase, std::function<void()> hook);

    // Pausing calls OnApplicationPause on every live component; game time stands still until resumed.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocus(bool focused);
    bool HasFocus() const { return _focused; }
    // Calls OnApplicationQuit on every live component, then raises the quitting flag the drivers stop on.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    const Time::State& Clock() const { return _time; }
    Time::State& Clock() { return _time; }
    Lifecycle& Objects() { return *_lifecycle; }
    SceneSet& Scenes() { return *_scenes; }
    RoutineScheduler& Routines() { return *_routines; }
    TweenManager& Tweens() { return *_tweens; }

private:
    void AdvanceClock(double unscaledDelta);
    void RunFixedSteps();

    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 50;

    Time::State _time;
    std::unique_ptr<Lifecycle> _lifecycle;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneSet> _scenes;
    std::array<HookList<>, 4> _hooks;
    bool _inFrame = false;
    bool _paused = false;
    bool _focused = true;
    bool _quitting = false;
};

}  // namespace Korvel::Engine
