/*
 * Shifts local clock ticks to UTC, then converts them to microseconds since the Unix epoch.
 */
#include "core/extensions/DateTimeOffsetExtension.h"

namespace Korvel::Core {

std::int64_t DateTimeOffsetExtension::ToUnixTimeNanoseconds(std::int64_t ticks,
                                                            std::chrono::minutes utcOffset) {
    // An offset of +60 minutes subtracts 36,000,000,000 ticks.
    const std::int64_t utcTicks = ticks - utcOffset.count() * TICKS_PER_MINUTE;
    return utcTicks / 10 - UNIX_EPOCH_MICROSECONDS;
}

}  // namespace Korvel::Core
