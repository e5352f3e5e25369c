/*
 * Drives the bomb's countdown from a routine that ticks once per frame.
 */
#include "game/features/Bomb.h"

#include "core/components/SpriteFilling.h"
#include "engine/loop/Time.h"
#include "engine/routines/Wait.h"

namespace Korvel::Game::Features {

void Bomb::Awake() {
    StartTimer(DEFAULT_TIME);
}

void Bomb::StartTimer(float time) {
    // Without this a restart would leave two routines ticking the same countdown, which would then
    // run at double speed.
    StopRoutine(_timerRoutine);
    _countdown.Start(time);
    _timerRoutine = StartRoutine(TimerRoutine());
}

Engine::Routine Bomb::TimerRoutine() {
    while (true) {
        // A paused countdown returns false, so the routine keeps waiting for Resume.
        if (_countdown.Tick(Engine::Time::DeltaTime())) {
            if (TimeIsOver.HasListeners())
                TimeIsOver.Invoke();
            co_return;
        }
        if (_spriteFilling)
            _spriteFilling->SetFillAmount(_countdown.Fill());
        co_await Engine::NextFrame();
    }
}

}  // namespace Korvel::Game::Features
