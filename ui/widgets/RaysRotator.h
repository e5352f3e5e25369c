#pragma once

#include "engine/objects/Component.h"

namespace Korvel::UI::Widgets {

// Turns the element steadily about the axis facing the viewer: the light rays behind a victory.
class RaysRotator : public Engine::Component {
public:
    static constexpr float DEFAULT_ANGLE_PER_SECOND = 10;

    explicit RaysRotator(float anglePerSecond = DEFAULT_ANGLE_PER_SECOND) : _anglePerSecond(anglePerSecond) {}

protected:
    // Every frame, on game time: a paused game holds the rays still.
    void Update() override;

private:
    float _anglePerSecond;
};

}  // namespace Korvel::UI::Widgets
