/*
 * Mixes the tiles still in play by walking their list and swapping each with a randomly picked
 * one. Every swap updates the grid's matrix first and then the two tiles, so both sides agree
 * again before the next swap reads a position.
 */
#include "game/grid/GridShuffler.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"

#include <stdexcept>
#include <vector>

namespace Korvel::Game::Grid {

Grid::GridTiles& GridShuffler::GridTiles() {
    // Looked up on first use and cached.
    if (!_gridTiles)
        _gridTiles = GameObject().GetComponent<Grid::GridTiles>();
    if (!_gridTiles)
        throw std::logic_error("GridShuffler has no GridTiles on its object");
    return *_gridTiles;
}

void GridShuffler::Shuffle() {
    Grid::GridTiles& grid = GridTiles();
    std::vector<Tile*> remaining;
    for (Tile* tile : grid.Tiles()) {
        if (tile && !tile->IsFree())
            remaining.push_back(tile);
    }
    if (remaining.empty())
        return;
    // A hint's blink would travel with its tiles onto a pair that may no longer connect.
    for (Tile* tile : remaining)
        tile->StopBlink();
    const auto count = static_cast<std::int32_t>(remaining.size());
    for (Tile* first : remaining) {
        // A tile may draw itself; the swap then changes nothing.
        Tile* second = remaining[static_cast<std::size_t>(Engine::Random::Range(0, count))];
        // Both writes need the old positions. After Flip they would put each tile back into the
        // cell it had just left, and the matrix would no longer match the tiles.
        grid.SetCell(first->Position(), second);
        grid.SetCell(second->Position(), first);
        Flip(*first, *second);
    }
    ShuffleEvent.Invoke();
    Engine::Log::Info("Shuffle!");
}

void GridShuffler::Flip(Tile& t1, Tile& t2) {
    const Engine::Vector2Int position = t1.Position();
    const Engine::Vector3 worldPosition = t1.WorldPosition();
    t1.SetPosition(t2.Position());
    t1.SetWorldPosition(t2.WorldPosition());
    t2.SetPosition(position);
    t2.SetWorldPosition(worldPosition);
}

}  // namespace Korvel::Game::Grid
