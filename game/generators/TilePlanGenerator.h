#pragma once

#include "game/generators/TileEntry.h"
#include "game/generators/TilePlan.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Korvel::Game::Generators {

// The tiles of a play, before the tile factory makes them: shuffled pairs for a generated level, or one
// tile per entry of a fixed layout or a saved level. The icons are the play's, in icon-number order.
class TilePlanGenerator {
public:
    // ⌊tilesCount / 2⌋ pairs, the icon numbers used in cyclic order (pair i has icon i mod the number
    // of icons), in random order from the engine's random generator. Nothing for tilesCount ≤ 0, and
    // nothing, with an error logged, without icons.
    static std::vector<TilePlan> Pairs(std::int32_t tilesCount, std::span<const std::string> icons);
    // One tile per entry, in order, at the entry's cell; an icon number beyond the icons wraps round
    // (id mod the number of icons). Nothing, with an error logged, without icons. Entries carry icon
    // numbers of 0 or more; a negative one is a programming error (std::invalid_argument).
    static std::vector<TilePlan> FromEntries(std::span<const TileEntry> entries,
                                             std::span<const std::string> icons);
};

}  // namespace Korvel::Game::Generators
