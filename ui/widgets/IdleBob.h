#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"

namespace Korvel::UI::Widgets {

// Floats its element gently up and down around the anchored position it had when it started: the idle
// life of a menu's decoration. Elements with different phases move out of step, like cards on water.
class IdleBob : public Engine::Component {
public:
    static constexpr float DEFAULT_AMPLITUDE = 14;
    static constexpr float DEFAULT_PERIOD = 2.6f;

    explicit IdleBob(float phase = 0, float amplitude = DEFAULT_AMPLITUDE, float period = DEFAULT_PERIOD)
        : _phase(phase), _amplitude(amplitude), _period(period) {}

protected:
    // Takes the rest position once the screen is laid out.
    void Start() override;
    // Every frame, on game time: a paused game holds the element still.
    void Update() override;

private:
    float _phase;
    float _amplitude;
    float _period;
    Engine::Vector2 _rest;
};

}  // namespace Korvel::UI::Widgets
