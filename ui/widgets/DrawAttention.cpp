/*
 * Runs one endless routine that waits, pulses the element and waits again. Start launches it, and
 * a PathIsFoundSignal replaces it with a new one. Subscribing needs both the signal bus and an
 * enabled component, so Constructor and OnEnable both try it.
 */
#include "ui/widgets/DrawAttention.h"

#include "engine/objects/Transform.h"
#include "engine/routines/Wait.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tweens.h"
#include "game/input/PathIsFoundSignal.h"

namespace Korvel::UI::Widgets {

void DrawAttention::Start() {
    Restart();
}

void DrawAttention::Constructor(Engine::SignalBus& signalBus) {
    _signalBus = &signalBus;
    // The scene switches components on before it injects them.
    if (IsActiveAndEnabled())
        Subscribe();
}

void DrawAttention::OnEnable() {
    Subscribe();
}

void DrawAttention::Subscribe() {
    // Whichever caller comes second finds the connection made and leaves it alone.
    if (_signalBus && !_pathIsFound.IsConnected())
        _pathIsFound = _signalBus->Subscribe<Game::Input::PathIsFoundSignal>([this] { OnPathIsFound(); });
}

void DrawAttention::OnDisable() {
    _pathIsFound.Disconnect();
}

void DrawAttention::OnPathIsFound() {
    // Until Start has launched the routine there is no wait to begin afresh.
    if (_routine.IsValid())
        Restart();
}

void DrawAttention::Restart() {
    StopRoutine(_routine);
    // A pulse cut short would leave the element enlarged.
    if (_pulse.IsActive()) {
        _pulse.Kill();
        Transform().SetLocalScale(Engine::Vector3::One() * _settings.fromScaleAnimation);
    }
    _routine = StartRoutine(Attention(_settings.waitTime));
}

Engine::Routine DrawAttention::Attention(float waitTime) {
    while (true) {
        co_await Engine::Seconds(waitTime);
        Transform().SetLocalScale(Engine::Vector3::One() * _settings.fromScaleAnimation);
        // Four Yoyo loops go up, down, up, down and end at fromScaleAnimation; an odd count would
        // end the pulse enlarged.
        _pulse = Engine::Tweens::Scale(Transform(), _settings.toScaleAnimation, _settings.durationAnimation)
                     .SetLoops(_settings.loopAnimation, _settings.loopTypeAnimation)
                     .SetEase(_settings.easeAnimation);
        co_await _pulse;
    }
}

}  // namespace Korvel::UI::Widgets
