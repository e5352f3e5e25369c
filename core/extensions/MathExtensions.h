#pragma once

#include <cstdint>

namespace Korvel::Core {

// Scalar helpers.
class MathExtensions {
public:
    // -1, 0 or 1.
    static std::int32_t Sign(std::int32_t value);
    // The position of value between fromLow and fromHigh as a fraction clamped to [0, 1] (0 when the
    // source range is empty), then the point at that fraction between toLow and toHigh; the result never
    // leaves the target range.
    static float Remap(float value, float fromLow, float fromHigh, float toLow, float toHigh);
};

}  // namespace Korvel::Core
