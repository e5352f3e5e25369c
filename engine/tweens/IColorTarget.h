#pragma once

#include "engine/math/Color.h"

namespace Korvel::Engine {

// Something with a colour that fade and colour tweens can drive (sprite, line and text renderers,
// images). Components that implement it are tracked, so that a tween of a destroyed one ends.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace Korvel::Engine
