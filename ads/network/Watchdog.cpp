/*
 * Times a wait by polling: the deadline is fixed at construction, so with 2 seconds a watchdog
 * made at 10.0 reads as fired from 12.0 on.
 */
#include "ads/network/Watchdog.h"

#include "engine/log/Log.h"
#include "engine/platform/SteadyClock.h"
#include "engine/text/Format.h"

#include <utility>

namespace Korvel::Ads {

Watchdog::Watchdog(std::string exchange, double seconds)
    : _exchange(std::move(exchange)),
      _seconds(seconds),
      _deadline(Engine::SteadyClock::Seconds() + seconds) {}

bool Watchdog::HasFired() {
    if (Engine::SteadyClock::Seconds() < _deadline)
        return false;
    // Callers may poll again after the deadline; the flag keeps the warning to one.
    if (!_logged) {
        _logged = true;
        Engine::Log::Warning(Engine::Format(
            "<b>[Watchdog]</b> {0}: no answer within {1} s; going on without it", _exchange, _seconds));
    }
    return true;
}

}  // namespace Korvel::Ads
