/*
 * Offsets the element from the height recorded at Start by a sine of the accumulated time, so
 * errors never add up in its position.
 */
#include "ui/widgets/IdleBob.h"

#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace Korvel::UI::Widgets {

namespace {
Engine::RectTransform* Rect(Engine::Component& component) {
    return dynamic_cast<Engine::RectTransform*>(&component.Transform());
}
}  // namespace

void IdleBob::Start() {
    AmbientMotion::Start();
    if (Engine::RectTransform* rect = Rect(*this))
        _rest = rect->AnchoredPosition();
}

void IdleBob::Move(float seconds) {
    Engine::RectTransform* rect = Rect(*this);
    if (!rect || _period <= 0)
        return;
    _time += seconds;
    // The phase counts in turns: 0.25 starts at the top. The fraction is taken in double, before
    // narrowing to float.
    const double turns = std::fmod(_time / _period + _phase, 1.0);
    const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(turns);
    rect->SetAnchoredPosition({_rest.x, _rest.y + _amplitude * std::sin(turn)});
}

}  // namespace Korvel::UI::Widgets
