#pragma once

#include "engine/math/Vector2.h"
#include "ui/widgets/AmbientMotion.h"

namespace Korvel::UI::Widgets {

// Floats its element gently up and down around the anchored position it had when it started: the idle
// life of a menu's decoration. Elements with different phases move out of step, like cards on water.
class IdleBob : public AmbientMotion {
public:
    static constexpr float DEFAULT_AMPLITUDE = 14;
    static constexpr float DEFAULT_PERIOD = 2.6f;

    explicit IdleBob(float phase = 0, float amplitude = DEFAULT_AMPLITUDE, float period = DEFAULT_PERIOD)
        : _phase(phase), _amplitude(amplitude), _period(period) {}

protected:
    // Takes the rest position once the screen is laid out.
    void Start() override;
    void Move(float seconds) override;

private:
    float _phase;
    float _amplitude;
    float _period;
    // Seconds of motion so far: a held bob goes on from where it stood.
    double _time = 0;
    Engine::Vector2 _rest;
};

}  // namespace Korvel::UI::Widgets
