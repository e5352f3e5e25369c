#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/IColorTarget.h"
#include "engine/tweens/IFillTarget.h"

namespace Korvel::Engine::Testing {

// A component with a colour and a fill, as a renderer has.
class TweenTarget : public Component, public IColorTarget, public IFillTarget {
public:
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    float GetFill() const override { return fill; }
    void SetFill(float value) override { fill = value; }

    Color color = Color::White();
    float fill = 0;
};

}  // namespace Korvel::Engine::Testing
