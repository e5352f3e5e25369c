#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/signals/Event.h"
#include "game/features/BombCountdown.h"
#include "game/management/ITimer.h"

namespace Korvel::Core {
class SpriteFilling;
}

namespace Korvel::Game::Features {

// The bomb on a tile: a countdown that raises TimeIsOver once when it runs out. It sits under its tile's
// object, so it moves, scales and disappears with it; switching the tile off (a merge) stops the
// countdown for good without raising anything. A bomb starts a countdown of DEFAULT_TIME seconds by
// itself when it is created; the bomb feature replaces it at once with its own length.
class Bomb final : public Engine::Component, public Management::ITimer {
public:
    static constexpr float DEFAULT_TIME = BombCountdown::DEFAULT_TIME;

    // Raised once, in the first frame that finds no time left.
    Engine::Event<> TimeIsOver;

    // The fill indicator on the bomb's picture, showing the elapsed share; optional.
    void SetSpriteFilling(Core::SpriteFilling* spriteFilling) { _spriteFilling = spriteFilling; }

    // Starts or restarts the countdown; its first step is taken at once, with this frame's time.
    void StartTimer(float time) override;
    void Pause() override { _countdown.Pause(); }
    void Resume() override { _countdown.Resume(); }
    float CurrentTime() const override { return _countdown.CurrentTime(); }
    bool IsPaused() const { return _countdown.IsPaused(); }
    bool IsCounting() const { return _countdown.IsRunning(); }

protected:
    // Starts the bomb's own countdown.
    void Awake() override;

private:
    Engine::Routine TimerRoutine();

    Core::SpriteFilling* _spriteFilling = nullptr;
    BombCountdown _countdown;
    Engine::RoutineHandle _timerRoutine;
};

}  // namespace Korvel::Game::Features
