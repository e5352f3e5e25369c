#pragma once

#include "engine/platform/IClock.h"

namespace Korvel::Engine {

// A clock that stands still until a test sets or advances it. Local time follows the process's time
// zone (tests that need a fixed zone set TZ).
class FakeClock final : public IClock {
public:
    // Starts at 2024-01-01 12:00:00 UTC.
    FakeClock();
    explicit FakeClock(DateTime now);

    DateTime Now() const override { return _utcNow.ToLocalTime(); }
    DateTime UtcNow() const override { return _utcNow; }

    // A local value is converted to its instant.
    void Set(DateTime now) { _utcNow = now.ToUniversalTime(); }
    void Advance(DateTime::Duration duration) { _utcNow = _utcNow.Add(duration); }
    void AdvanceSeconds(double seconds) { _utcNow = _utcNow.AddSeconds(seconds); }

private:
    DateTime _utcNow;
};

}  // namespace Korvel::Engine
