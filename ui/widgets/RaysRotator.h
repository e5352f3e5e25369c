#pragma once

#include "ui/widgets/AmbientMotion.h"

namespace Korvel::UI::Widgets {

// Turns the element steadily about the axis facing the viewer: the light rays behind a screen's focus.
class RaysRotator : public AmbientMotion {
public:
    static constexpr float DEFAULT_ANGLE_PER_SECOND = 10;

    explicit RaysRotator(float anglePerSecond = DEFAULT_ANGLE_PER_SECOND) : _anglePerSecond(anglePerSecond) {}

protected:
    void Move(float seconds) override;

private:
    float _anglePerSecond;
};

}  // namespace Korvel::UI::Widgets
