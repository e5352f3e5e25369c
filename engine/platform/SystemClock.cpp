/*
 * Reads the system clock as UTC and derives local time from that reading.
 */
#include "engine/platform/SystemClock.h"

#include <chrono>

namespace Korvel::Engine {

DateTime SystemClock::Now() const {
    return UtcNow().ToLocalTime();
}

DateTime SystemClock::UtcNow() const {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The system clock counts from 1970, so its count in 100 ns ticks is added to the epoch's
    // ticks.
    auto ticks = std::chrono::duration_cast<DateTime::Duration>(sinceEpoch).count();
    return DateTime(DateTime::UNIX_EPOCH_TICKS + ticks, DateTimeKind::Utc);
}

}  // namespace Korvel::Engine
