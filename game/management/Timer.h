#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/signals/Event.h"
#include "game/management/ITimer.h"

namespace Korvel::Engine {
class SignalBus;
}

namespace Korvel::Game::Management {

// The level countdown. It counts down in fixed steps (or by every frame's duration), reports the time
// left after every change and fires TimeIsOverSignal one step after the time has reached 0. The first
// step is taken inside StartTimer, so StartTimer(120) reads 119 at once and ends 120 seconds later.
// While paused it keeps waiting step by step without counting; a countdown already at 0 still ends.
class Timer : public Engine::Component, public ITimer {
public:
    // Raised with the time left after every change.
    Engine::Event<float> TimeUpdate;

    void Constructor(Engine::SignalBus& signalBus);

    // Replaces a running countdown; only the new one can announce the end.
    void StartTimer(float time) override;
    void Pause() override { _isPause = true; }
    void Resume() override { _isPause = false; }
    float CurrentTime() const override { return _currentTime; }
    // A countdown was started and has reached 0 (its signal comes a step later).
    bool RanOut() const { return _started && !(_currentTime > 0); }
    bool IsPaused() const { return _isPause; }

    float TimeStep() const { return _timeStep; }
    void SetTimeStep(float seconds) { _timeStep = seconds; }
    bool UseFrameTime() const { return _useFrameTime; }
    void SetUseFrameTime(bool useFrameTime) { _useFrameTime = useFrameTime; }

    Engine::Routine TimerRoutine(float time, float timeStep);

private:
    float _timeStep = 1;
    bool _useFrameTime = false;
    Engine::RoutineHandle _timerRoutine;
    float _currentTime = 0;
    bool _started = false;
    bool _isPause = false;
    Engine::SignalBus* _signalBus = nullptr;
};

}  // namespace Korvel::Game::Management
