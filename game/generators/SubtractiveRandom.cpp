/*
 * Produces repeatable pseudo-random numbers from a table that the constructor fills and mixes.
 * Each draw then subtracts two table entries and writes the result back, so the sequence depends
 * on the seed and on how many draws came before.
 */
#include "game/generators/SubtractiveRandom.h"

#include <limits>

namespace Korvel::Game::Generators {
namespace {

constexpr std::int32_t M = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SEED = 161803398;

// Two's-complement difference, as 32-bit integers subtract.
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The smallest 32-bit integer has no positive counterpart, so negating it would overflow; M
    // takes its place. Seeds 5 and -5 start the same sequence.
    const std::int32_t a = seed == std::numeric_limits<std::int32_t>::min() ? M : (seed < 0 ? -seed : seed);
    std::int32_t j = SEED - a;
    _table[55] = j;
    std::int32_t k = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once. Slot
        // 55 is already filled and slot 0 stays unused.
        const int p = (21 * i) % 55;
        _table[p] = k;
        k = j - k;
        if (k < 0)
            k += M;
        j = _table[p];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            // Slot 55 starts negative when a exceeds SEED, so a plain signed subtraction could
            // overflow here.
            _table[i] = WrappingSubtract(_table[i], _table[1 + (i + 30) % 55]);
            if (_table[i] < 0)
                _table[i] += M;
        }
    }
}

double SubtractiveRandom::NextDouble() {
    return NextSample() * (1.0 / M);
}

std::int32_t SubtractiveRandom::NextSample() {
    // Both indexes run from 1 to 55 and keep their distance; the first draw reads slots 1 and 22.
    if (++_read >= 56)
        _read = 1;
    if (++_second >= 56)
        _second = 1;
    std::int32_t v = _table[_read] - _table[_second];
    // A sample equal to M would scale to 1, which the half-open range excludes.
    if (v == M)
        --v;
    if (v < 0)
        v += M;
    _table[_read] = v;
    return v;
}

}  // namespace Korvel::Game::Generators
