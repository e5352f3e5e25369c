#pragma once

#include "game/generators/TilePlan.h"

#include <span>
#include <vector>

namespace Korvel::Game::Grid {
class Tile;
}

namespace Korvel::Game::Management {

// Makes the tile objects of a play from their plans.
class ITileGenerator {
public:
    virtual ~ITileGenerator() = default;
    // One tile per entry, in order; an entry with a cell gives its tile that Position.
    virtual std::vector<Grid::Tile*> GenerateTiles(std::span<const Generators::TilePlan> plans) = 0;
};

}  // namespace Korvel::Game::Management
