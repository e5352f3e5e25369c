/*
 * Tests and rescales the engine's vectors one component at a time, with no state. Both Contains
 * overloads ask Between about each axis and need every answer to be true, while the Remap
 * overloads hand each axis to the scalar MathExtensions::Remap, so its clamping and empty-range
 * rule apply per axis.
 */
#include "core/extensions/VectorExtensions.h"

#include "core/extensions/MathExtensions.h"

#include <algorithm>
#include <cstdint>

namespace Korvel::Core {
namespace {

// Sorts the two ends first, so Between(3, 5, 1) tests 1 <= 3 <= 5 and is true. With equal ends
// only that one value passes.
bool Between(std::int32_t value, std::int32_t a, std::int32_t b) {
    return std::min(a, b) <= value && value <= std::max(a, b);
}

}  // namespace

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;

bool VectorExtensions::Contains(Vector3Int position, Vector3Int point1, Vector3Int point2) {
    return Between(position.x, point1.x, point2.x) && Between(position.y, point1.y, point2.y) &&
           Between(position.z, point1.z, point2.z);
}

// Both corners count as inside: corners (4, 0) and (1, 2) cover x 1..4 and y 0..2, which is 12
// cells.
bool VectorExtensions::Contains(Vector2Int position, Vector2Int point1, Vector2Int point2) {
    return Between(position.x, point1.x, point2.x) && Between(position.y, point1.y, point2.y);
}

// An axis whose source range is empty yields its toLow without affecting the other. For value (5,
// 7), source (0, 3) to (10, 3) and target (0, 0) to (100, 1), x gives 0.5 and then 50, y gives 0,
// so the result is (50, 0).
Vector2 VectorExtensions::Remap(Vector2 value, Vector2 fromLow, Vector2 fromHigh, Vector2 toLow,
                                Vector2 toHigh) {
    return {MathExtensions::Remap(value.x, fromLow.x, fromHigh.x, toLow.x, toHigh.x),
            MathExtensions::Remap(value.y, fromLow.y, fromHigh.y, toLow.y, toHigh.y)};
}

Vector3 VectorExtensions::Remap(Vector3 value, Vector3 fromLow, Vector3 fromHigh, Vector3 toLow,
                                Vector3 toHigh) {
    return {MathExtensions::Remap(value.x, fromLow.x, fromHigh.x, toLow.x, toHigh.x),
            MathExtensions::Remap(value.y, fromLow.y, fromHigh.y, toLow.y, toHigh.y),
            MathExtensions::Remap(value.z, fromLow.z, fromHigh.z, toLow.z, toHigh.z)};
}

Vector4 VectorExtensions::Remap(Vector4 value, Vector4 fromLow, Vector4 fromHigh, Vector4 toLow,
                                Vector4 toHigh) {
    return {MathExtensions::Remap(value.x, fromLow.x, fromHigh.x, toLow.x, toHigh.x),
            MathExtensions::Remap(value.y, fromLow.y, fromHigh.y, toLow.y, toHigh.y),
            MathExtensions::Remap(value.z, fromLow.z, fromHigh.z, toLow.z, toHigh.z),
            MathExtensions::Remap(value.w, fromLow.w, fromHigh.w, toLow.w, toHigh.w)};
}

float VectorExtensions::ScalarMin(Vector2 vector) {
    return std::min({vector.x, vector.y});
}
float VectorExtensions::ScalarMin(Vector3 vector) {
    return std::min({vector.x, vector.y, vector.z});
}
float VectorExtensions::ScalarMin(Vector4 vector) {
    return std::min({vector.x, vector.y, vector.z, vector.w});
}
float VectorExtensions::ScalarMax(Vector2 vector) {
    return std::max({vector.x, vector.y});
}
float VectorExtensions::ScalarMax(Vector3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}
float VectorExtensions::ScalarMax(Vector4 vector) {
    return std::max({vector.x, vector.y, vector.z, vector.w});
}

}  // namespace Korvel::Core
