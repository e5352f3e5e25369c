/*
 * Takes the engine clock's UTC ticks at each read, converts them to Unix time with a zero offset,
 * and returns the count as decimal text.
 */
#include "analytics/parameters/TimestampParameter.h"

#include "core/extensions/DateTimeOffsetExtension.h"
#include "engine/platform/Clock.h"

namespace Korvel::Analytics {

std::optional<std::string> TimestampParameter::Value() const {
    std::int64_t ticks = Engine::Clock::UtcNow().Ticks();
    return std::to_string(
        Core::DateTimeOffsetExtension::ToUnixTimeNanoseconds(ticks, std::chrono::minutes(0)));
}

}  // namespace Korvel::Analytics
