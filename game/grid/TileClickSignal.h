#pragma once

namespace Korvel::Game::Grid {

class Tile;

// A tile accepted a tap.
class TileClickSignal {
public:
    explicit TileClickSignal(Grid::Tile& tile) : _tile(tile) {}
    Grid::Tile& Tile() const { return _tile; }

private:
    Grid::Tile& _tile;
};

}  // namespace Korvel::Game::Grid
