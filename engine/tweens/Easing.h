#pragma once

#include "engine/tweens/Ease.h"

namespace Korvel::Engine {

// Evaluates the standard easing formulas. Every curve gives exactly 0 at t <= 0 and 1 at t >= 1; back and
// elastic curves overshoot in between.
class Easing {
public:
    static float Evaluate(Ease ease, float t);
};

}  // namespace Korvel::Engine
