#include "ads/network/Watchdog.h"

#include "engine/platform/SteadyClock.h"

namespace Korvel::Ads {

Watchdog::Watchdog(double seconds) : _deadline(Engine::SteadyClock::Seconds() + seconds) {}

bool Watchdog::HasFired() const {
    return Engine::SteadyClock::Seconds() >= _deadline;
}

}  // namespace Korvel::Ads
