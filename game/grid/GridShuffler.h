#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Event.h"

namespace Korvel::Game::Grid {

class GridTiles;
class Tile;

// Swaps the remaining tiles among their cells at random (the engine's generator), at once and without a
// pair check; free tiles and empty cells stay where they are, so the occupied cells stay the same.
class GridShuffler : public Engine::Component {
public:
    // Raised after each shuffle that moved tiles.
    Engine::Event<> ShuffleEvent;

    // The grid on this object unless another was set.
    Grid::GridTiles& GridTiles();
    void SetGridTiles(Grid::GridTiles* gridTiles) { _gridTiles = gridTiles; }

    // Logs "Shuffle!"; does nothing on a grid without remaining tiles.
    void Shuffle();
    // Exchanges the cells (Position and world position) of two tiles; the matrix is the caller's.
    static void Flip(Tile& t1, Tile& t2);

private:
    Grid::GridTiles* _gridTiles = nullptr;
};

}  // namespace Korvel::Game::Grid
