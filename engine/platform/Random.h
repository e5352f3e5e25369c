#pragma once

#include <cstdint>

namespace Korvel::Engine {

// The engine's random generator: xorshift128, its state kept by the current World, seedable so that tests,
// bots and replays are deterministic. Main thread only.
class Random {
public:
    struct State {
        std::uint32_t x, y, z, w;
    };

    static void InitState(std::uint32_t seed);
    static State GetState();
    static void SetState(State state);

    // Uniform in [min, maxExclusive); min when the range is empty.
    static std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
    // Uniform in [min, maxInclusive].
    static float Range(float min, float maxInclusive);
    // Uniform in [0, 1].
    static float Value();
    static std::uint32_t NextUInt();
};

}  // namespace Korvel::Engine
