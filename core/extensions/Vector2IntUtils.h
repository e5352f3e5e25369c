#pragma once

#include "engine/math/Vector2Int.h"

namespace Korvel::Core {

// Grid-direction helpers for 2-component integer vectors, x to the right and y up.
class Vector2IntUtils {
public:
    // (Sign(x), Sign(y)): diagonal directions stay diagonal.
    static Engine::Vector2Int Normalize(Engine::Vector2Int vector);
    // A quarter turn: clockwise (x, y) -> (y, -x), counter-clockwise (x, y) -> (-y, x).
    static Engine::Vector2Int Rotate(Engine::Vector2Int vector, bool clockwise);
};

}  // namespace Korvel::Core
