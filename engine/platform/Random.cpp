/*
 * Expands one seed into four words, then shifts them along by one for each draw. The ranged
 * helpers draw through NextUInt, so the order of calls decides what each caller gets.
 */
#include "engine/platform/Random.h"

#include "engine/world/World.h"

#include <chrono>

namespace Korvel::Engine {
namespace {

Random::State MakeState(std::uint32_t seed) {
    Random::State s{};
    s.x = seed;
    // The added 1 keeps the state from being all zero, where xorshift would return 0 forever: seed
    // 0 gives x = 0 but y = 1.
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    return s;
}

// A world's generator starts from the clock until a seed is given.
struct RandomState {
    Random::State state =
        MakeState(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
};

Random::State& Current() {
    return World::Current().Get<RandomState>().state;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Current() = MakeState(seed);
}
Random::State Random::GetState() {
    return Current();
}
void Random::SetState(State state) {
    Current() = state;
}

std::uint32_t Random::NextUInt() {
    State& s = Current();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

std::int32_t Random::Range(std::int32_t min, std::int32_t maxExclusive) {
    // An empty range draws nothing, so the sequence does not advance.
    if (maxExclusive <= min)
        return min;
    // Subtracted in 64 bits because the span can exceed int32: from -2147483648 to 2147483647 it
    // is 4294967295.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * Value();
}

}  // namespace Korvel::Engine
