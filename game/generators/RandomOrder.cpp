/*
 * Builds a random permutation by sorting positions by random keys instead of swapping elements, so
 * the number of draws depends on the count alone.
 */
#include "game/generators/RandomOrder.h"

#include "engine/platform/Random.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace Korvel::Game::Generators {

std::vector<std::size_t> RandomOrder(std::size_t count) {
    std::vector<std::uint32_t> keys(count);
    for (std::uint32_t& key : keys)
        key = Engine::Random::NextUInt();
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Keys 7, 2, 7 give the order 1, 0, 2: position 1 has the smallest key, and the stable sort
    // keeps 0 before 2.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

}  // namespace Korvel::Game::Generators
