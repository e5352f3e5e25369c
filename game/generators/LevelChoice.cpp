/*
 * Turns a level index into a position in the weight list, either directly or through a weighted
 * draw made from a generator created for that one call, so nothing is remembered between calls.
 */
#include "game/generators/LevelChoice.h"

#include "game/generators/SubtractiveRandom.h"

namespace Korvel::Game::Generators {

std::optional<std::size_t> ChooseLevel(std::int32_t levelIndex,
                                       std::span<const std::optional<float>> weights) {
    if (levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < weights.size()) {
        // An empty entry inside the list ends the search here; no other level is drawn in its
        // place.
        if (!weights[static_cast<std::size_t>(levelIndex)])
            return std::nullopt;
        return static_cast<std::size_t>(levelIndex);
    }
    float total = 0;
    for (const auto& weight : weights)
        if (weight)
            total += *weight;
    // With weights 1, empty and 3 the total is 4; a draw of 0.5 gives 2, which falls to 1 after
    // entry 0 and to -2 after entry 2, so entry 2 is chosen.
    double value = SubtractiveRandom(levelIndex).NextDouble() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (!weights[i])
            continue;
        value -= *weights[i];
        if (value <= 0)
            return i;
    }
    return std::nullopt;
}

}  // namespace Korvel::Game::Generators
