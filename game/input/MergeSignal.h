#pragma once

namespace Korvel::Game::Grid {
class Tile;
}

namespace Korvel::Game::Input {

// Two different tiles with the same icon were selected one after the other.
class MergeSignal {
public:
    MergeSignal(Grid::Tile& from, Grid::Tile& to) : _from(from), _to(to) {}
    // The tile selected first.
    Grid::Tile& From() const { return _from; }
    Grid::Tile& To() const { return _to; }

private:
    Grid::Tile& _from;
    Grid::Tile& _to;
};

}  // namespace Korvel::Game::Input
