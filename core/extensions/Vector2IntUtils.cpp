/*
 * Reduces integer vectors to grid directions and turns them by quarter steps.
 */
#include "core/extensions/Vector2IntUtils.h"

#include "core/extensions/MathExtensions.h"

namespace Korvel::Core {

Engine::Vector2Int Vector2IntUtils::Normalize(Engine::Vector2Int vector) {
    return {MathExtensions::Sign(vector.x), MathExtensions::Sign(vector.y)};
}

Engine::Vector2Int Vector2IntUtils::Rotate(Engine::Vector2Int vector, bool clockwise) {
    // Clockwise takes up (0, 1) to right (1, 0); counter-clockwise takes it to left (-1, 0).
    return clockwise ? Engine::Vector2Int{vector.y, -vector.x} : Engine::Vector2Int{-vector.y, vector.x};
}

}  // namespace Korvel::Core
