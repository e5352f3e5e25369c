#pragma once

#include <span>
#include <vector>

#include "game/generators/TileSpec.h"

namespace Korvel::Game::Grid {
class Tile;
}

namespace Korvel::Game::Management {

// Makes the tile objects of a play from their specs.
class ITileGenerator {
public:
    virtual ~ITileGenerator() = default;
    // One tile per entry, in order; an entry with a cell gives its tile that Position.
    virtual std::vector<Grid::Tile*> GenerateTiles(std::span<const Generators::TileSpec> specs) = 0;
};

}  // namespace Korvel::Game::Management
