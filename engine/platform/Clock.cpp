/*
 * Looks up the clock through the current World on each call, so an installed clock applies to that
 * world alone.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/SystemClock.h"
#include "engine/world/World.h"

#include <atomic>

namespace Korvel::Engine {
namespace {

const SystemClock SYSTEM_CLOCK;

struct InstalledClock {
    std::atomic<const IClock*> clock{&SYSTEM_CLOCK};
};

}  // namespace

const IClock& Clock::Current() {
    // Without a world, or before one installs a clock, time is the system's.
    const World* world = World::TryCurrent();
    const InstalledClock* installed = world != nullptr ? world->Find<InstalledClock>() : nullptr;
    return installed != nullptr ? *installed->clock.load(std::memory_order_acquire) : SYSTEM_CLOCK;
}

void Clock::SetCurrent(const IClock* clock) {
    // Null is stored as the system clock's address, so Current can dereference without a check.
    // Release pairs with its acquire load: a thread that sees the new pointer also sees the
    // clock's earlier setup.
    World::Current().Get<InstalledClock>().clock.store(clock != nullptr ? clock : &SYSTEM_CLOCK,
                                                       std::memory_order_release);
}

}  // namespace Korvel::Engine
