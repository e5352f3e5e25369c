/*
 * Splits a number of seconds into clock parts and hands them to a format string.
 */
#include "ui/widgets/FloatToTimeString.h"

#include "engine/text/Format.h"

#include <cmath>
#include <cstdint>

namespace Korvel::UI::Widgets {

std::string FloatToTimeString::TimeText(std::string_view format, float seconds) {
    // About 292 thousand years either way: far beyond any countdown, far inside 64 bits.
    constexpr double LIMIT_MILLISECONDS = 9.2e15;
    double milliseconds = std::isnan(seconds) ? 0.0 : std::round(static_cast<double>(seconds) * 1000.0);
    // Limited before the cast, because converting a double beyond the integer's range is
    // undefined.
    milliseconds = std::fmax(-LIMIT_MILLISECONDS, std::fmin(LIMIT_MILLISECONDS, milliseconds));
    auto total = static_cast<std::int64_t>(milliseconds);
    // Whole days are dropped: 90061.5 seconds gives 1 hour, 1 minute, 1 second and 500
    // milliseconds.
    auto hours = static_cast<std::int32_t>(total / 3'600'000 % 24);
    auto minutes = static_cast<std::int32_t>(total / 60'000 % 60);
    auto wholeSeconds = static_cast<std::int32_t>(total / 1000 % 60);
    auto millis = static_cast<std::int32_t>(total % 1000);
    return Engine::Format(format, hours, minutes, wholeSeconds, millis);
}

}  // namespace Korvel::UI::Widgets
