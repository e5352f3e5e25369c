/*
 * Runs the countdown as a routine that shares _currentTime and _isPause with the other methods.
 */
#include "game/management/Timer.h"

#include "engine/loop/Time.h"
#include "engine/routines/Wait.h"
#include "engine/signals/SignalBus.h"
#include "game/management/TimeIsOverSignal.h"

namespace Korvel::Game::Management {

void Timer::Constructor(Engine::SignalBus& signalBus) {
    _signalBus = &signalBus;
}

void Timer::StartTimer(float time) {
    // The old routine has to stop first, or two would count down the same _currentTime.
    StopRoutine(_timerRoutine);
    _started = true;
    _isPause = false;
    // The step is passed by value, so SetTimeStep takes effect at the next start.
    _timerRoutine = StartRoutine(TimerRoutine(time, _timeStep));
}

Engine::Routine Timer::TimerRoutine(float time, float timeStep) {
    _currentTime = time;
    while (true) {
        if (!(_currentTime > 0)) {
            // A step can overshoot: 0.5 less 1 gives -0.5, which becomes 0 here.
            _currentTime = 0;
            TimeUpdate.Invoke(0.0f);
            if (_signalBus)
                _signalBus->Fire<TimeIsOverSignal>();
            co_return;
        }
        if (!_isPause) {
            _currentTime -= _useFrameTime ? Engine::Time::DeltaTime() : timeStep;
            TimeUpdate.Invoke(_currentTime);
        }
        if (_useFrameTime)
            co_await Engine::NextFrame();
        else
            co_await Engine::Seconds(timeStep);
    }
}

}  // namespace Korvel::Game::Management
