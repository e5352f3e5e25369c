#pragma once

#include "engine/platform/DateTime.h"

namespace Korvel::Engine {

// The source of wall-clock time. Code that stores or compares dates asks a clock instead of the system,
// so tests can set the time.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;     // local date-time
    virtual DateTime UtcNow() const = 0;  // UTC date-time
};

}  // namespace Korvel::Engine
