#pragma once

#include "engine/platform/IClock.h"

namespace Korvel::Engine {

// The operating system's clock and time zone.
class SystemClock final : public IClock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

}  // namespace Korvel::Engine
