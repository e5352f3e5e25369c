/*
 * Reads seconds through a function pointer held by the current World, falling back to the system's
 * steady clock.
 */
#include "engine/platform/SteadyClock.h"

#include "engine/world/World.h"

#include <atomic>
#include <chrono>

namespace Korvel::Engine {
namespace {

// Counts from the clock's own epoch, so only the difference between two readings means anything.
double SystemSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct InstalledSource {
    std::atomic<double (*)()> source{&SystemSeconds};
};

}  // namespace

double SteadyClock::Seconds() {
    // Without a world, or before one installs a source, the seconds are the system's.
    const World* world = World::TryCurrent();
    const InstalledSource* installed = world != nullptr ? world->Find<InstalledSource>() : nullptr;
    return installed != nullptr ? installed->source.load(std::memory_order_acquire)() : SystemSeconds();
}

void SteadyClock::SetSource(double (*source)()) {
    // The pointer is never null, as nullptr becomes SystemSeconds; Seconds can therefore call what
    // it loads straight away.
    World::Current().Get<InstalledSource>().source.store(source != nullptr ? source : &SystemSeconds,
                                                         std::memory_order_release);
}

}  // namespace Korvel::Engine
