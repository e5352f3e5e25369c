/*
 * Fixes a deadline at construction and compares real time with it on each query; reaching it
 * exactly counts.
 */
#include "ads/network/Watchdog.h"

#include "engine/loop/Runtime.h"

namespace Korvel::Ads {
namespace {

double Now() {
    return Engine::Runtime::Current().Clock().realtimeSinceStartup;
}

}  // namespace

Watchdog::Watchdog(double seconds) : _deadline(Now() + seconds) {}

bool Watchdog::HasFired() const {
    return Now() >= _deadline;
}

}  // namespace Korvel::Ads
