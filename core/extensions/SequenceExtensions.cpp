#include "core/extensions/SequenceExtensions.h"

#include "engine/world/World.h"

#include <atomic>

namespace Korvel::Core {

std::uint32_t SequenceExtensions::ClockSeed() {
    // Two calls within one clock tick still get different generators.
    struct Slot {
        std::atomic<std::uint32_t> calls{0};
    };
    std::atomic<std::uint32_t>& calls = Engine::World::Current().Get<Slot>().calls;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32) ^
           (++calls * 0x9E3779B9u);
}

}  // namespace Korvel::Core
