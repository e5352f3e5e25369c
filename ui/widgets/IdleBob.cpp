/*
 * Sets the element on a sine wave about the anchored position captured at Start; the offset is
 * computed afresh from game time each frame, not accumulated, so it cannot drift.
 */
#include "ui/widgets/IdleBob.h"

#include <cmath>
#include <numbers>

#include "engine/loop/Time.h"
#include "engine/ui/RectTransform.h"

namespace Korvel::UI::Widgets {

namespace {
Engine::RectTransform* Rect(Engine::Component& component) {
    return dynamic_cast<Engine::RectTransform*>(&component.Transform());
}
}  // namespace

void IdleBob::Start() {
    if (Engine::RectTransform* rect = Rect(*this))
        _rest = rect->AnchoredPosition();
}

void IdleBob::Update() {
    Engine::RectTransform* rect = Rect(*this);
    // A zero period would divide by zero below.
    if (!rect || _period <= 0)
        return;
    const float turn = 2 * std::numbers::pi_v<float> * (Engine::Time::GameTime() / _period + _phase);
    rect->SetAnchoredPosition({_rest.x, _rest.y + _amplitude * std::sin(turn)});
}

}  // namespace Korvel::UI::Widgets
