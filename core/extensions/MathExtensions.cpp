#include "core/extensions/MathExtensions.h"

namespace Korvel::Core {

std::int32_t MathExtensions::Sign(std::int32_t value) {
    return (value > 0) - (value < 0);
}

float MathExtensions::Remap(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    float t = fromLow == fromHigh ? 0.0f : (value - fromLow) / (fromHigh - fromLow);
    // Written so that a NaN fraction lands on 0 as well.
    if (!(t > 0.0f)) {
        t = 0.0f;
    } else if (t > 1.0f) {
        t = 1.0f;
    }
    return toLow + (toHigh - toLow) * t;
}

}  // namespace Korvel::Core
