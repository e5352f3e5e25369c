#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/IClock.h"

namespace Korvel::Engine {

// The current World's clock: the system clock unless a test or tool installs another one.
class Clock {
public:
    static const IClock& Current();
    // Installs a clock the caller keeps alive until it is replaced or the world ends; nullptr restores the
    // system clock.
    static void SetCurrent(const IClock* clock);

    static DateTime Now() { return Current().Now(); }
    static DateTime UtcNow() { return Current().UtcNow(); }
};

}  // namespace Korvel::Engine
