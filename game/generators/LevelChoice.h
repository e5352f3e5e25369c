#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Korvel::Game::Generators {

// The level played at a level index, given the weights of the defined levels in play order (nullopt for
// an empty entry). An index of the list gives its own entry; any other index, past the end or negative,
// draws one level by weight from a generator seeded with the index, so the same index always meets the
// same level. Returns the list index of the level, or nullopt when there is none (an empty entry, an
// empty list, or weights that never use up the draw).
std::optional<std::size_t> ChooseLevel(std::int32_t levelIndex,
                                       std::span<const std::optional<float>> weights);

}  // namespace Korvel::Game::Generators
