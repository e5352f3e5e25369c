/*
 * Holds the current clock in an atomic pointer, whose release store and acquire load let a thread
 * that sees a new clock also see its finished construction.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/SystemClock.h"

#include <atomic>

namespace Korvel::Engine {
namespace {

const SystemClock SYSTEM_CLOCK;
std::atomic<const IClock*> currentClock{&SYSTEM_CLOCK};

}  // namespace

const IClock& Clock::Current() {
    return *currentClock.load(std::memory_order_acquire);
}

void Clock::SetCurrent(const IClock* clock) {
    currentClock.store(clock != nullptr ? clock : &SYSTEM_CLOCK, std::memory_order_release);
}

}  // namespace Korvel::Engine
