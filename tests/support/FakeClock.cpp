/*
 * Starts the clock at a given time, turned into UTC before it is kept.
 */
#include "support/FakeClock.h"

namespace Korvel::Engine {

FakeClock::FakeClock() : FakeClock(DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc)) {}

FakeClock::FakeClock(DateTime now) : _utcNow(now.ToUniversalTime()) {}

}  // namespace Korvel::Engine
