#pragma once

#include <array>
#include <cstdint>

namespace Korvel::Game::Generators {

// Knuth's subtractive generator with a table of 55 integers, seeded the classic way, so that a seed
// gives the same sequence on every install and every run. The table is 32-bit integers and wraps as
// such while it is seeded (large seeds rely on it).
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // Uniform in [0, 1).
    double NextDouble();

private:
    std::int32_t NextSample();

    std::array<std::int32_t, 56> _table{};
    int _read = 0;
    int _second = 21;
};

}  // namespace Korvel::Game::Generators
