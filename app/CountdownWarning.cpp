/*
 * Turns the timer's updates into a warning on its label. The constructor keeps the label's colour
 * and scale as the calm look, so both must be final by then; each time update then either restores
 * that look or draws the red, pulsing one. The timer drives everything, so no update means no
 * pulse and no tick.
 */
#include "app/CountdownWarning.h"

#include "engine/audio/AudioSystem.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "game/management/Timer.h"

#include <cmath>

namespace Korvel::App {

CountdownWarning::CountdownWarning(Engine::Text& label, Engine::AudioSystem* audio,
                                   std::shared_ptr<const Engine::AudioClip> tick)
    : _label(label), _calmColor(label.GetColor()), _calmScale(label.Transform().LocalScale()) {
    if (audio && tick) {
        _tick = std::make_unique<Engine::AudioPlayback>(*audio);
        _tick->SetClip(std::move(tick));
    }
}

void CountdownWarning::Constructor(Game::Management::Timer& timer) {
    _timeConnection = timer.TimeUpdate.AddListener([this](float seconds) { OnTime(seconds); });
}

void CountdownWarning::OnTime(float seconds) {
    const bool warning = seconds > 0 && seconds <= WARNING_SECONDS;
    if (!warning) {
        if (_warning) {
            _label.SetColor(_calmColor);
            _label.Transform().SetLocalScale(_calmScale);
        }
        _warning = false;
        // Forgetting the second lets a later warning tick at once, even on the number where the
        // last one stopped.
        _lastSecond = -1;
        return;
    }
    _warning = true;
    _label.SetColor(RED);
    // Each second starts with a beat that dies away before the next.
    const float intoSecond = std::ceil(seconds) - seconds;
    // With 9.8 seconds left, 0.2 of the second has passed: the beat is 0.5 and the scale 1.03. It
    // starts at 1.12 and is calm after 0.4 seconds.
    const float beat = std::max(0.0f, 1 - intoSecond * 2.5f);
    _label.Transform().SetLocalScale(_calmScale * (1 + 0.12f * beat * beat));
    const int second = static_cast<int>(std::ceil(seconds));
    if (second != _lastSecond) {
        _lastSecond = second;
        if (_tick)
            _tick->Play();
    }
}

}  // namespace Korvel::App
