#pragma once

#include <cstddef>
#include <vector>

namespace Korvel::Game::Generators {

// The positions 0 to count − 1 sorted by a random key each, drawn in order from the engine's random
// generator; equal keys keep their order. Seeding the engine's generator repeats the order.
std::vector<std::size_t> RandomOrder(std::size_t count);

}  // namespace Korvel::Game::Generators
