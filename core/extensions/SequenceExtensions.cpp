#include "core/extensions/SequenceExtensions.h"

#include <atomic>

namespace Korvel::Core {

std::uint32_t SequenceExtensions::ClockSeed() {
    // Two calls within one clock tick still get different generators.
    static std::atomic<std::uint32_t> calls{0};
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32) ^
           (++calls * 0x9E3779B9u);
}

}  // namespace Korvel::Core
